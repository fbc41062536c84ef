#pragma once

#include <map>

#include "Classes/HelperClasses/UseFulClasses/Pager.h"
#include "Classes/MakeUp/MakeUpCategory.h"
#include "Classes/Menus/SettingPanel.h"
#include "engine/particles/ParticleSystem.h"

/// Face make-up: a close-up of the kitten, and seven kinds of make-up that stay on for the rest of the run.
class MakeUpView : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<MakeUpView>(); }
    MakeUpView();

private:
    /// What the screen keeps for each kind of make-up.
    struct Category {
        Sprite* button = nullptr;
        Sprite* bigPicture = nullptr;  ///< On her face.
        Sprites thumbnails;
        int Var_FirstTimeTap = 0;  ///< The item applied in this visit: tapping it again takes it off.
        bool categoryUsed = false;
        bool promptPlayed = false;
    };

    // MakeUpView_layout.cpp
    void Create_PlayArea();
    void createFace();
    void createCategory(MakeUpCategory category);
    void showOnFace(MakeUpCategory category);
    void openFirstPage();
    void showPage();

    // MakeUpView_touches.cpp
    void touchBegan() override;
    void backKey() override { leaveForMap(); }
    void select(MakeUpCategory category);
    void touchArrows();
    void NextBtnTap();
    void PrevBtnTap();
    void tapItem(int item);
    void apply(int item);
    void complete();
    void Touch_Method(float seconds) { pauseInput(seconds); }
    void Start_Sound();
    void Tap_Vocal();
    void Appreciation_Sound();

    Category& current() { return categories[currentCategory]; }

    MakeUpCategory currentCategory = kLashes;
    std::map<MakeUpCategory, Category> categories;
    Pager pager;
    SettingPanel* settingPanel = nullptr;
    ParticleSystem* itemSparkle = nullptr;
    Sprite* eyeBall = nullptr;  // Her own irises, hidden while she wears lenses.
    Sprite* secondLens = nullptr;
    Sprite* clipArt = nullptr;  // A sticker's second picture.
};
