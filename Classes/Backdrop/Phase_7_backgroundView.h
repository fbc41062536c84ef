/*
 * Declares a screen whose state is the number of its backdrop; the sprites are kept as pointers so
 * that a turn can update them in place.
 */
#pragma once

#include "Classes/DressUp/PhotoScreen.h"
#include "Classes/HelperClasses/UseFulClasses/ParticleSetup.h"
#include "Classes/Menus/SettingPanel.h"

/// The photo shoot: the dressed kitten before four backdrops, with an arrow each way.
class Phase_7_backgroundView : public PhotoScreen {
public:
    static std::unique_ptr<Scene> scene() { return sceneWith<Phase_7_backgroundView>(); }
    Phase_7_backgroundView();

private:
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override { startMissingTheChild(); }
    void turnBackdrop(Sprite& arrow, int by);
    void showBackdrop();
    void starting_vocla();
    void randomFlas();
    void randomVocal();

    // Counts from 1 and goes straight into the file name: 3 shows background_3.png.
    int CountBackground = 1;
    SettingPanel* setting_p7;
    ParticleSetup* sparkleLayer;
    Sprite* backdropSprite;
    // Both arrows are null until the constructor body creates them, which must happen before it
    // calls showBackdrop.
    Sprite* forwardArrow = nullptr;
    Sprite* backArrow = nullptr;
};
