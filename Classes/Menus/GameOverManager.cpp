/*
 * Builds a popup whose three buttons each sit in a menu of their own, and keeps a running count in
 * the settings to choose which network is asked for an advertisement. A tap reaches its handler
 * through the lambda that addButton stores. Each handler calls close() first and then leaves for
 * an activity, the map or the host's rating page.
 */
#include "Classes/Menus/GameOverManager.h"

#include "Classes/HelperClasses/UseFulClasses/demoClass.h"
#include "Classes/HostCalls.h"
#include "Classes/Menus/Navigation.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/Menu.h"

namespace {

/// The two networks take turns, from one run to the next as well.
void requestInterstitial() {
    // The sum is done unsigned, so the largest int wraps instead of overflowing and odd and even
    // still alternate. A count of 0 asks Admob, 1 asks Chartboost, 2 asks Admob again.
    const auto shownBefore = static_cast<unsigned>(settings().get<int>("GameOverCounter"));
    settings().set("GameOverCounter", static_cast<int>(shownBefore + 1));
    if (shownBefore % 2 == 0) {
        showAdmobAndroidJNI();
    } else {
        showChartboostJNI();
    }
}

}  // namespace

GameOverManager::GameOverManager() {
    logNote("winSize.height====%f", size().height);
    createSprite(*this, "Dimveil/transparent.png", kCentre, 1);
    createSprite(*this, {.file = "GameOver/gameOverPopup.png", .at = kCentre, .z = 2, .scale = {1, 1.2f}});
    addButton("GameOver/BtnReplay.png", 460, 7001, &GameOverManager::OnReplayButton);
    addButton("GameOver/BtnRateus.png", 590, 7002, &GameOverManager::OnRateusButton);
    addButton("GameOver/BtnNext.png", 720, 7003, &GameOverManager::OnNextButton);
    requestInterstitial();
}

void GameOverManager::addButton(const std::string& picture, float x, int tag, void (GameOverManager::*handler)()) {
    auto& menu = add<Menu>(10);
    menu.setPosition({x, 185});
    menu.addItem(picture, tag, [this, handler](MenuItem&) { (this->*handler)(); }).setScale(1.1f);
}

void GameOverManager::touchEnded() { logNote("POSX*%0.2f,POSY*%0.2f", touchPoint.x, touchPoint.y); }

void GameOverManager::OnReplayButton() {
    logNote("Replay Closed.");
    demoClass::YorbPromotion_ShowMoreButton();
    // What follows close() must use no member, since the popup has just left its parent.
    // Which_Level is not changed here, so the activity it still names is built anew.
    close();
    openChosenActivity();
}

void GameOverManager::OnRateusButton() {
    logNote("Rate Us Button Pressed.");
    close();
    taketoRateAppURLJNI();
}

void GameOverManager::OnNextButton() {
    logNote("Next Button Pressed.");
    close();
    tidyUpAndOpenMap();
}

void GameOverManager::close() {
    play("other button.mp3");
    removeFromParent();
}
