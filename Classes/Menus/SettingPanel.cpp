/*
 * Makes all four buttons for every screen and hides those that do not belong, as isMainScreen says
 * at construction. Taps arrive at ButtonAction, which recovers the button from its tag and passes
 * control on. The switches write isPlayBackground and isPlayVocal, from which the next panel takes
 * its starting state. Going home is delayed a little and ends in Navigation.
 */
#include "Classes/Menus/SettingPanel.h"

#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/Menus/GameOverManager.h"
#include "Classes/Menus/Navigation.h"

namespace {

// With the enum's order, toggle is 8989, home 8988, music 8987 and sound 8986. ButtonAction
// subtracts again: 8989 - 8987 = 2, which is kMusic.
constexpr int kToggleTag = 8989;  // The other buttons count down from it.

}  // namespace

SettingPanel::SettingPanel() : settingMenu(&add<Menu>()) {
    for (const Button button : {kSound, kMusic, kHome, kToggle}) {
        MenuItem& item = settingMenu->addItem(numbered("Setting_%d.png", button + 1), kToggleTag - button,
                                              [this](MenuItem& tapped) { ButtonAction(tapped); });
        item.setPosition(leftEdge({60.720078f, 700.334412f}));
        const bool belongsHere = isMainScreen ? button != kHome : button == kHome;
        // A button that does not belong is only shrunk to nothing, so every entry of
        // settingButtons stays valid for the other methods.
        item.setScale(belongsHere ? 1 : 0);
        settingButtons[button] = &item;
    }
    // The items start with their \"on\" pictures, Setting_3 and Setting_4, so only a switch that
    // is off needs correcting. The loop must have filled settingButtons by now.
    if (!isPlayBackground) switchMusic(false);
    if (!isPlayVocal) switchSound(false);
}

void SettingPanel::openSettingPanel() {
    if (!isPanelOpen) slideOut(1.1f);
}

void SettingPanel::autoOpenSettingPanel() { once(&SettingPanel::ShowGameOver, 2.1f); }

void SettingPanel::touchEnded() { logNote("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y); }

void SettingPanel::ButtonAction(MenuItem& button) {
    logNote("Tag %d", button.tag());
    if (isColorBotttle_Popup) return;
    const auto which = static_cast<Button>(kToggleTag - button.tag());
    button.run(sequence(scaleTo(0.2f, 0.8f), scaleTo(which == kToggle ? 0.2f : 0.1f, 1)));
    TapSound();
    switch (which) {
        case kToggle: return toggle();
        case kHome: return goHome();
        case kMusic: return switchMusic(!isPlayBackground);
        case kSound: return switchSound(!isPlayVocal);
    }
}

void SettingPanel::toggle() {
    if (isPanelOpen) {
        slideIn();
    } else {
        slideOut(1);
    }
}

void SettingPanel::goHome() {
    // Blocks further taps during the 0.3 seconds, so Navigation is scheduled once.
    settingMenu->setEnabled(false);
    once(&SettingPanel::Navigation, 0.3f);
}

void SettingPanel::switchMusic(bool on) {
    isPlayBackground = on;
    audio().setMusicVolume(on ? 1 : 0);
    settingButtons[kMusic]->setPicture(on ? "Setting_3.png" : "Setting_33.png");
}

void SettingPanel::switchSound(bool on) {
    isPlayVocal = on;
    audio().setEffectsVolume(on ? 1 : 0);
    settingButtons[kSound]->setPicture(on ? "Setting_4.png" : "Setting_44.png");
}

// Each switch goes one step further down than the last, as to.y keeps its value between rounds.
// With a toggle at y 700, 100 high, a spacing of 1.1 puts music at 590 and sound at 480.
void SettingPanel::slideOut(float spacing) {
    isPanelOpen = true;
    Point to = settingButtons[kToggle]->position();
    for (MenuItem* button : {settingButtons[kMusic], settingButtons[kSound]}) {
        button->setEnabled(false);
        // Ends a slide still under way, so that two moves do not compete for the button.
        button->stopActions();
        to.y -= spacing * settingButtons[kToggle]->size().height;
        button->run(sequence(moveTo(0.5f, to, Ease::BackOut), call(this, &SettingPanel::EnabledPanel)));
    }
}

void SettingPanel::slideIn() {
    isPanelOpen = false;
    for (MenuItem* button : {settingButtons[kMusic], settingButtons[kSound]}) {
        button->setEnabled(false);
        // Also drops the EnabledPanel call of an unfinished slide out, which would otherwise
        // enable the switches while they lie under the toggle.
        button->stopActions();
        button->run(moveTo(0.5f, settingButtons[kToggle]->position(), Ease::BackIn));
    }
}

// Runs once for each switch that arrives; the repeat changes nothing.
void SettingPanel::EnabledPanel() {
    for (const Button button : {kHome, kMusic, kSound}) settingButtons[button]->setEnabled(true);
}

void SettingPanel::Navigation() {
    // The parent's pending timers and actions are dropped first, so none of them can act while the
    // screen is being left. The panel must therefore have a parent.
    parent()->cancelTimers();
    parent()->stopActions();
    stopActions();
    tidyUpAndOpenMap();
}

void SettingPanel::ShowGameOver() { GameOverManager::openOn(*this); }

void SettingPanel::TapSound() { play("other button.mp3"); }
