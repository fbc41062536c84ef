#pragma once

#include "Classes/HelperClasses/UseFulClasses/ParticleSetup.h"
#include "Classes/HelperClasses/UseFulClasses/Screen.h"

/// The level screen: a village map two screens wide, dragged sideways, with an icon for each activity.
class LEvel_2 : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<LEvel_2>(); }
    LEvel_2();

private:
    void createVillage();
    void First_Time_Scroll();
    void SetTouch() { TouchOn(); }
    void touchOff() { TouchOff(); }

    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void touchCancelled() override;
    /// Stops the drag, wherever the finger went.
    void letGo();
    void goBackToTitle();
    void openStore();
    void OpenSelectedLevel(int activity);
    void Open_Level();

    Layer* mapLayer = nullptr;
    ParticleSetup* Plist_lvl = nullptr;
    Sprite* guardSprite = nullptr;  // While it is busy, the buttons and the drag wait; the icons do not.
    Sprite* backButton = nullptr;
    Sprite* rateButton = nullptr;
    std::vector<Sprite*> levelIcons;
    bool isDragging = false;
    float dragOffset = 0;
    Point mapTouchPoint;
};
