/*
 * Handles the title screen's touches, back key and timed steps, while the show itself runs on
 * actions started by Create_PlayArea. Several locks share the work: a waiting background, the
 * language button's tag and the flag tocu_all_game_work, which holds the back key until ex_touc
 * clears it. Play leads through startPlaying to navigate, which opens the map a second later.
 */
#include "Classes/Menus/MainScreen.h"

#include "Classes/HelperClasses/LanguageSelection.h"
#include "Classes/HelperClasses/UseFulClasses/CustomActions.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"
#include "Classes/Menus/Navigation.h"
#include "Classes/Menus/SettingPanel.h"

namespace {

// Lets backKey find the popup by tag, so no pointer is kept that could outlast it.
constexpr int kLanguagePopupTag = 2000;
// The language button's tags.
constexpr int kBouncing = 10;
// Only kBouncing blocks a tap, so the button need not start with this tag.
constexpr int kReady = 1;

void showPromotion() {
    demoClass::YorbPromotion_ShowMoreButton();
    demoClass::YorbPromotion_ShowHomeScreenPopup(true);
}

}  // namespace

MainScreen::MainScreen() {
    hidePromotion();
    // Must be set before the SettingPanel is added, because its constructor reads it to decide
    // which buttons to show.
    isMainScreen = true;
    tocu_all_game_work = true;
    once(&MainScreen::showCustomPopup, 1);
    resetOutfit();
    auto& settingPanel = add<SettingPanel>(1000);
    // The panel slides out by itself only while the flag is false; setting it true afterwards
    // keeps the panel closed on the next title screen.
    if (!IsGameLoadFirstTime) settingPanel.openSettingPanel();
    IsGameLoadFirstTime = true;
    sparkleLayer = &add<ParticleSetup>(1000);
    background = createBackground("MSbg.png");
    // The wait shows nothing. It only makes the background busy, which touchBegan tests.
    background->run(wait(LanguageID == kEnglish ? 6 : 5));
    once(&MainScreen::Start_Vocal, 3);
    Create_PlayArea();
    once(&MainScreen::EnabledKeyBack, 1);
}

void MainScreen::touchBegan() {
    if (background->busy() && !tocu_all_game_work) return;
    if (touches(*languageButton) && languageButton->tag() != kBouncing) {
        openLanguagePopup();
    } else if (touches(*logo) && !background->busy()) {
        squashLogo();
    } else if (touches(*playButton)) {
        startPlaying();
    }
}

void MainScreen::touchEnded() { logNote("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y); }

void MainScreen::backKey() {
    if (tocu_all_game_work) return;
    if (Node* languagePopup = childWithTag(kLanguagePopupTag)) {
        logNote("multi open");
        isMultiLanguagePopupOpen = false;
        languagePopup->removeFromParent();
        showPromotion();
    } else {
        logNote("main_key_back open");
        demoClass::getInstance();
    }
}

void MainScreen::EnabledKeyBack() {
    TouchOn();
    Screen::EnabledKeyBack();
}

void MainScreen::openLanguagePopup() {
    // The tag is set before the bounce and changed back as its last step, so a tap in between
    // cannot open a second popup.
    languageButton->setTag(kBouncing);
    Tap_Sound();
    languageButton->run(sequence(pulse(0.2f, 1.1f), QeltTagChange(kReady)));
    demoClass::YorbPromotion_HideMoreButton();
    add<LanguageSelection>(10000000).setTag(kLanguagePopupTag);
}

void MainScreen::squashLogo() {
    logo->run(
        sequence(scaleTo(0.4f, {1.05f, 0.9f}), scaleTo(0.5f, {1, 1.1f}), scaleTo(0.2f, 1), rotateTo(1.2f, 0), wait(1)));
    // The squash lasts 0.4 + 0.5 + 0.2 + 1.2 + 1 = 3.3 seconds. The background stays busy slightly
    // longer, so touchBegan cannot start another squash over it.
    background->run(wait(3.5f));
    Start_Vocal();
}

void MainScreen::startPlaying() {
    isMainScreen = false;
    const Scale rest = playButton->scale();
    playButton->run(pulse(0.5f, {rest.x + 0.1f, rest.y + 0.1f}, rest));
    demoClass::YorbPromotion_HideMoreButton();
    // Keeps a second tap from scheduling navigate again during the second that the sparkle plays.
    TouchOff();
    sparkleLayer->ResetParticle(kToolDone, playButton->position(), 0.1f);
    once(&MainScreen::navigate, 1);
}

void MainScreen::showCustomPopup() {
    isMultiLanguagePopupOpen = false;
    // Runs about 4.2 seconds after the screen is built, as this method itself waits 1 second.
    once(&MainScreen::ex_touc, 3.2f);
    showPromotion();
}

void MainScreen::ex_touc() { tocu_all_game_work = false; }

void MainScreen::Start_Vocal() { play("Velmorine.mp3"); }

void MainScreen::Entry_Sound() {
    audio().stopMusic();
    audio().playMusic("main screen.mp3");
}

void MainScreen::Tap_Sound() { play("other button.mp3"); }

void MainScreen::navigate() { openMap(); }
