/*
 * Builds the dressing screen on top of the pet that PetScreen has already added. The slider comes
 * first, then the panel with a button, an icon and thumbnails for each garment, then the corner
 * buttons. What is built here is kept in categories, pager and hueSlider, which the touch and
 * dressing methods share. Timers then start the voice after 1 s and call TouchOn and
 * EnabledKeyBack after 3 s.
 */
#include "Classes/DressUp/DressupView.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"

namespace {

constexpr PerGarment<Point> kButtonPlaces{
    {{393, 645}, {395, 558}, {395, 469}, {397, 376}, {396, 288}, {394, 201}, {393, 110}}};

}  // namespace

DressupView::DressupView() : PetScreen(DressedPetLayer::Pose::BeingDressed) {
    demoClass::YorbPromotion_ShowHomeScreenPopup(false);
    Dress_up_patical = &add<ParticleSetup>(100);
    background = createBackground("Dress_UP_Background.png");
    createSprite(*this, "Dress_UP_Background.png", kCentre);
    createSlider();
    createPanel();
    createCornerButtons();

    once(&DressupView::TouchOn, 3);
    every(&DressupView::phase_complet, 0);
    once(&DressupView::start_vocal, 1);
    startMissingTheChild();
    hidePromotion();
    once(&DressupView::EnabledKeyBack, 3);
}

void DressupView::createSlider() {
    hueSlider = &add<Slider>(0, "hue_slider.png", "hue_slider.png", "hue_slider_scroll_btn_sel.png",
                             Slider::Range{0, 6.8f}, Slider::Range{kFreshHue, 6.5f});
    hueSlider->setAnchor({0.5f, 1});
    // Set before onChange gets its handler, so this start value cannot reach valueChanged and
    // overwrite the bag's stored hue.
    hueSlider->setValue(kFreshHue);
    hueSlider->setPosition(leftEdge({490, kCentre.y + 16}));
    hueSlider->setRotation(90);
    hueSlider->onChange([this](const Slider& slider) { valueChanged(slider); });
    showSliderIfItHasWork();
}

void DressupView::createPanel() {
    itemPanel = &add<Layer>();
    itemPanel->setTag(1522001);
    createSprite(*itemPanel, "Panel.png", leftEdge({213, 393}));
    for (const Garment garment : kGarments) createCategory(garment);
    pager = Pager(*itemPanel, leftEdge({218, 49}), leftEdge({222, 701}));
    // Needs the categories, whose current icon and button it sets wiggling, and opens the pager
    // that showPage then asks for slots.
    markCurrentCategory();
    showPage();
}

void DressupView::createCategory(Garment garment) {
    const Rail& rail = railOf(garment);
    Category& category = categories[garment];
    category.button = createSprite(*itemPanel, "Button.png", leftEdge(kButtonPlaces[garment]));
    // Garments count from 0 and these pictures from 1: kBag, which is 0, takes main_panal_1.png.
    category.icon = createSprite(*itemPanel, numbered("main_panal_%d.png", garment + 1), category.button->position());
    for (const std::string& file : allNumbered(rail.thumbnails, rail.itemCount)) {
        category.thumbnails.push_back(createSprite(*itemPanel, file, kParked));
    }
    // Items count from 1, so item 3 is thumbnails[2]. Item 0 means none and would give index -1.
    if (rail.item != 0) category.thumbnails[rail.item - 1]->run(wiggle(5));
    const Picture copy{.file = numbered(rail.thumbnails, rail.item), .z = garment == kWings ? 500 : 5, .hidden = true};
    // The wings' copy is a child of the screen and the others are children of petLayer, so a
    // flightTarget is in the coordinates of that parent.
    category.flyingCopy = garment == kWings ? createSprite(*this, copy) : createSprite(*petLayer, copy);
}

void DressupView::createCornerButtons() {
    snapshotButton = createSprite(*this, {.file = "Setting_5.png", .at = rightEdge({878, 720}), .scale = {1, 0}});
    homeButton = createSprite(*this, {.file = "Setting_2.png", .at = rightEdge({963, 720}), .scale = {1, 0}});
    petHomeButton = createSprite(*petLayer, "Setting_7.png", leftEdge({50.760036f, 694.489502f}));
}
