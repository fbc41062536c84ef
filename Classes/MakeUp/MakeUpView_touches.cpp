/*
 * Sends a touch to the kind buttons, then the arrows, then the thumbnails, and keeps what she
 * wears in MakeUpMaintain. A tapped item is applied or taken off, stored, and then drawn by
 * showOnFace. Since interruptWith silences all effects, the sounds meant to be heard are played
 * after it.
 */
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/Voices.h"
#include "Classes/MakeUp/MakeUpView.h"

namespace {

void tapSound() { play("tap button.mp3"); }

}  // namespace

void MakeUpView::touchBegan() {
    for (const MakeUpCategory category : kMakeUpCategories) {
        if (touches(*categories[category].button)) select(category);
    }
    touchArrows();
    for (int item = 1; item <= std::ssize(current().thumbnails); ++item) {
        const Sprite& thumbnail = *current().thumbnails[item - 1];
        // Hidden thumbnails share slots with the visible ones, so place alone cannot tell which
        // item was tapped.
        if (thumbnail.visible() && touches(thumbnail)) return tapItem(item);
    }
}

void MakeUpView::select(MakeUpCategory category) {
    // This must come before currentCategory changes, or the old button would go on wiggling.
    stopWiggling(*current().button);
    currentCategory = category;
    Tap_Vocal();
    openFirstPage();
    tapSound();
}

void MakeUpView::touchArrows() {
    const auto pressed = [this](Sprite& arrow) {
        if (!Pager::answers(arrow, touchPoint)) return false;
        arrow.run(pulse(0.25f, 1.06f));
        tapSound();
        return true;
    };
    if (pressed(*pager.forwardArrow)) {
        NextBtnTap();
    } else if (pressed(*pager.backArrow)) {
        PrevBtnTap();
    }
}

void MakeUpView::NextBtnTap() {
    pager.forward();
    showPage();
}

void MakeUpView::PrevBtnTap() {
    pager.back();
    showPage();
}

void MakeUpView::tapItem(int item) {
    // Tapping item 3 stores 3 here and in MakeUpMaintain; a second tap finds 3 again and puts both
    // back to 0, the bare face.
    const bool takingOff = current().Var_FirstTimeTap == item;
    logNote("Var_FirstTimeTap[j] = %d", takingOff ? item : 0);
    logNote("jjjjjj = %d", item);
    Touch_Method(0.4f);
    for (Sprite* thumbnail : current().thumbnails) stopWiggling(*thumbnail);
    if (takingOff) {
        tapSound();
    } else {
        apply(item);
    }
    MakeUpMaintain[currentCategory] = current().Var_FirstTimeTap = takingOff ? 0 : item;
    showOnFace(currentCategory);
}

void MakeUpView::apply(int item) {
    // This runs before categoryUsed is set, so that it can tell a first item from a later one.
    Appreciation_Sound();
    if (!current().categoryUsed) {
        current().categoryUsed = true;
        const auto used = [](const auto& entry) { return entry.second.categoryUsed; };
        // A kind turns used only once, so complete runs a single time, with the last kind still
        // untried.
        if (std::all_of(categories.begin(), categories.end(), used)) complete();
    }
    current().thumbnails[item - 1]->run(wiggle(5));
    play(cosmeticOf(currentCategory).sound);
    itemSparkle->restart();
    itemSparkle->setPosition(current().bigPicture->position());
}

void MakeUpView::complete() {
    interruptWith("IT LOOKS SO COOL .mp3");
    settingPanel->autoOpenSettingPanel();
    play("particle 2.mp3");
    add<ParticleSystem>(100000, "PhaseCompleteParticle.plist").setPosition(kCentre);
}

void MakeUpView::Start_Sound() { play("i need to do some  make up to look differnt.mp3"); }

void MakeUpView::Tap_Vocal() {
    // The lashes have a null prompt, which still silences the other effects.
    if (!current().promptPlayed) interruptWith(cosmeticOf(currentCategory).prompt);
    current().promptPlayed = true;
}

// A category's first item is never praised.
void MakeUpView::Appreciation_Sound() {
    if (current().categoryUsed) maybePraiseTheLook();
}
