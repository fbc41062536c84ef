#pragma once

#include "Classes/DressUp/PetScreen.h"
#include "Classes/HelperClasses/UseFulClasses/Pager.h"
#include "Classes/HelperClasses/UseFulClasses/ParticleSetup.h"
#include "engine/widgets/Slider.h"

/// Dressing up: seven kinds of garment in a paged panel, and a slider that turns the hue of each.
class DressupView : public PetScreen {
public:
    static std::unique_ptr<Scene> scene() { return sceneWith<DressupView>(); }
    DressupView();

private:
    /// What the screen keeps for each kind of garment.
    struct Category {
        Sprite* button = nullptr;
        Sprite* icon = nullptr;
        Sprite* flyingCopy = nullptr;
        Sprites thumbnails;
        int wornItem = 0;  ///< Put on in this visit: tapping it again takes it off.
        bool categoryUsed = false;
        bool garmentApplied = false;
        bool promptPlayed = false;
    };

    // DressupView_layout.cpp
    void createSlider();
    void createPanel();
    void createCategory(Garment garment);
    void createCornerButtons();

    // DressupView_touches.cpp
    void touchBegan() override;
    void touchEnded() override;
    void backKey() override;
    void goHome();
    void takeSnapshot();
    bool saveSnapshot();
    void touchArrows();
    void switchTo(Garment garment);
    void markCurrentCategory();
    void choise_panel_show();
    void next_work();
    void prv_work();
    void showPage();
    void all_img_hide();
    static void TapSound() { play("tap button.mp3"); }

    // DressupView_dressing.cpp
    void tapItem(int item);
    void sprite_move_dummy();
    void sprite_texcher_change();
    void showSliderIfItHasWork();
    void valueChanged(const Slider& slider);
    static void Appreciation_Sound();
    void start_vocal();
    void Tap_Vocal();
    void phase_complet();
    void ShowGameOverAfterAllItemsUsed();
    void ShowGameOver();

    Category& current() { return categories[currentCategory]; }

    Garment currentCategory = kBag;
    PerGarment<Category> categories;
    Pager pager;
    Layer* itemPanel = nullptr;
    Slider* hueSlider = nullptr;
    ParticleSetup* Dress_up_patical = nullptr;
    Sprite* background = nullptr;  // While it is busy, touches and the back key are ignored.
    Sprite* petHomeButton = nullptr;
    Sprite* homeButton = nullptr;      // Built flat, so it is never seen.
    Sprite* snapshotButton = nullptr;  // Likewise, until a touch on its very centre line.
};
