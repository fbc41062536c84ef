// Putting a garment on, colouring it, and what is said about it.
#include "Classes/DressUp/DressupView.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/Voices.h"
#include "Classes/Menus/GameOverManager.h"

// Sets off a short chain: the choice is stored at once, a copy of the thumbnail flies toward its
// target, and sprite_texcher_change dresses her 0.2 s into that 0.3 s flight.
void DressupView::tapItem(int item) {
    const Rail& rail = railOf(currentCategory);
    Category& category = current();
    // wornItem starts at 0 on each visit, even if she arrives wearing something. With item 3
    // already on the rail, the first tap on 3 puts it on again and the second takes it off.
    const bool takingOff = category.wornItem == item;
    // Touches are ignored for this second, which outlasts the delayed steps, so currentCategory is
    // still the same when they run.
    background->run(wait(1));
    // Must come before the slider test and the flying copy's picture, which both read rail.item.
    rail.item = category.wornItem = takingOff ? 0 : item;
    for (Sprite* thumbnail : category.thumbnails) stopWiggling(*thumbnail);
    if (takingOff) {
        TapSound();
    } else {
        category.thumbnails[item - 1]->run(wiggle(10));
        if (currentCategory == kDress) petLayer->liftFrontHair();
    }
    showSliderIfItHasWork();
    category.flyingCopy->setVisible(true);
    category.flyingCopy->setPicture(numbered(rail.thumbnails, rail.item));
    follow(*category.flyingCopy);
    once(&DressupView::sprite_move_dummy, 0);
    category.categoryUsed = true;
    ShowGameOverAfterAllItemsUsed();
}

void DressupView::sprite_move_dummy() {
    current().flyingCopy->run(moveTo(0.3f, railOf(currentCategory).flightTarget));
    once(&DressupView::sprite_texcher_change, 0.2f);
}

void DressupView::sprite_texcher_change() {
    Category& category = current();
    Happy();
    if (category.wornItem != 0) {
        Dress_up_patical->ResetParticle(kToolDone, railOf(currentCategory).sparklePoint, 0.1f);
        Appreciation_Sound();
    }
    hueSlider->setValue(kFreshHue);
    // Set for taking off too, so phase_complet counts a category once an item in it has been
    // tapped.
    category.garmentApplied = true;
    category.flyingCopy->setVisible(false);
    category.flyingCopy->stopActions();
    petLayer->wear(currentCategory);
}

// She always has a slip and a fringe to colour.
void DressupView::showSliderIfItHasWork() {
    const bool hasWork = currentCategory == kDress || currentCategory == kHair || railOf(currentCategory).item != 0;
    hueSlider->setScale(hasWork ? 1 : 0);
}

void DressupView::valueChanged(const Slider& slider) {
    logNote("%f", slider.value());
    // The rail is const but its hue is a reference, so this writes to the outfit itself, and
    // recolour then reads the new value from there.
    railOf(currentCategory).hue = slider.value();
    petLayer->recolour(currentCategory);
}

void DressupView::Appreciation_Sound() { maybePraiseTheLook(); }

void DressupView::start_vocal() { play("I want to look good help me for dress up.mp3"); }

void DressupView::Tap_Vocal() {
    if (!current().promptPlayed) interruptWith(railOf(currentCategory).prompt);
    current().promptPlayed = true;
}

// She says thank you with or without a dress.
void DressupView::phase_complet() {
    const auto done = [this](Garment garment) { return garment == kDress || categories[garment].garmentApplied; };
    if (!std::all_of(kGarments.begin(), kGarments.end(), done)) return;
    play("I AM LOOKING SO BEAUTIFUL AND GORGEOUS THANK YOU SO MUCH FOR THE HELP .mp3");
    // The constructor starts this check as a repeating one; cancelling it here makes her say
    // thanks once per visit.
    cancel(&DressupView::phase_complet);
}

void DressupView::ShowGameOverAfterAllItemsUsed() {
    // Unlike phase_complet, this asks for the dress as well. categoryUsed never goes back to
    // false, so later taps on items pass the test too.
    if (!std::all_of(categories.begin(), categories.end(), [](const Category& each) { return each.categoryUsed; }))
        return;
    Dress_up_patical->ResetParticle(kActivityDone, kCentre, 0.1f);
    once(&DressupView::ShowGameOver, 2.1f);
}

void DressupView::ShowGameOver() { GameOverManager::openOn(*this); }
