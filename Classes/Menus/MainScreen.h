#pragma once

#include "Classes/HelperClasses/UseFulClasses/ParticleSetup.h"
#include "Classes/HelperClasses/UseFulClasses/Screen.h"

/// The title screen: a stage show with the Play button, the language button and the settings panel.
class MainScreen : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<MainScreen>(); }
    MainScreen();

private:
    // MainScreen_stage.cpp
    void Create_PlayArea();
    void createAudience();
    void createSpotlights();
    void createLanguageButton();
    void createPets();
    void createPlayButton();
    void createIntro();
    void createLogo();

    // MainScreen.cpp
    void touchBegan() override;
    void touchEnded() override;
    void backKey() override;
    void EnabledKeyBack() override;
    void openLanguagePopup();
    void squashLogo();
    void startPlaying();
    void showCustomPopup();
    void ex_touc();
    void Start_Vocal();
    void Entry_Sound();
    void Tap_Sound();
    void navigate();

    ParticleSetup* sparkleLayer = nullptr;
    Sprite* background = nullptr;  // While it is busy, touches are ignored.
    Sprite* logo = nullptr;
    Sprite* playButton = nullptr;
    Sprite* languageButton = nullptr;
};
