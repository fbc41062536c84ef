#pragma once

#include "Classes/HelperClasses/UseFulClasses/Screen.h"
#include "engine/widgets/Menu.h"

/// The buttons in the top corner: on the title screen a toggle with the music and sound switches under it, in an
/// activity the way home. It also opens the completion popup.
class SettingPanel : public TouchLayer {
public:
    SettingPanel();

    /// Slides the switches out without a tap.
    void openSettingPanel();
    /// For an activity that is complete: the completion popup opens a little later.
    void autoOpenSettingPanel();
    void moveHomeButton(Point to) { settingButtons[kHome]->setPosition(to); }

private:
    enum Button { kToggle, kHome, kMusic, kSound };

    void touchEnded() override;
    void ButtonAction(MenuItem& button);
    void toggle();
    void goHome();
    void switchMusic(bool on);
    void switchSound(bool on);
    void slideOut(float spacing);
    void slideIn();
    void EnabledPanel();
    void Navigation();
    void ShowGameOver();
    void TapSound();

    Menu* settingMenu;
    std::array<MenuItem*, 4> settingButtons{};
    bool isPanelOpen = false;
};
