// The buttons and the panel.
#include "Classes/DressUp/DressupView.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"
#include "Classes/Menus/Navigation.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/widgets/RenderTexture.h"

void DressupView::touchBegan() {
    // Stands before the busy test, so even a touch that is otherwise ignored ends her wait.
    noticeTheChild();
    // A touch on the slider is its alone, though the wiggling category button may reach over its edge.
    if (background->busy() || hueSlider->takes(toWorld().apply(touchPoint))) return;
    if (touches(*petHomeButton)) TouchOff();
    if (touches(*petHomeButton) || touches(*homeButton)) return goHome();
    if (touches(*snapshotButton) && snapshotButton->opacity() == kLive) return takeSnapshot();
    touchArrows();
    for (const Garment garment : kGarments) {
        if (touches(*categories[garment].icon) || touches(*categories[garment].button)) return switchTo(garment);
    }
    for (int item = 1; item <= std::ssize(current().thumbnails); ++item) {
        if (touches(*current().thumbnails[item - 1])) return tapItem(item);
    }
}

void DressupView::touchEnded() {
    startMissingTheChild();
    logNote("\n%1f*POSX,%1f*POSY", touchPoint.x, touchPoint.y);
}

void DressupView::backKey() {
    // Narrower than the inherited backKey, which leaves at once: here a running wait on background
    // holds the key back.
    if (!background->busy()) leaveForMap();
}

void DressupView::goHome() {
    // Comes before TapSound, or it would cut off the tap as well.
    audio().stopAllEffects();
    TapSound();
    openMap();
}

void DressupView::takeSnapshot() {
    background->run(wait(3));
    snapshotButton->run(pulse(0.2f, 0.9f));
    TapSound();
    // One below kLive is enough for touchBegan to refuse the button. The sequence restores it
    // after 2 s, within the 3 s for which background is busy.
    snapshotButton->setOpacity(kLive - 1);
    snapshotButton->run(sequence(wait(2), fadeTo(0, kLive)));
    textures().clear();
    if (saveSnapshot()) demoClass::Open_Share_Sheet();
}

bool DressupView::saveSnapshot() {
    Node& scene = *parent();
    RenderTexture photo(kDesignSize);
    // The photo is taken at the design size, so the vertical stretch of the scene is taken out
    // first and put back afterwards. It is worked out anew from ScalePixels, not remembered, so a
    // change to how the scene is stretched must be made here too.
    scene.setScaleY(1);
    setAllVisible({snapshotButton, homeButton}, false);
    photo.capture({&scene});
    setAllVisible({snapshotButton, homeButton}, true);
    scene.setScaleY(ScalePixels / 100);
    // Saving comes after the buttons and the scale are back, so a failed save leaves the screen as
    // it was.
    return savePng(photo.read(), writablePath(kSnapshotFile));
}

void DressupView::touchArrows() {
    const auto pressed = [this](Sprite& arrow) {
        if (!Pager::answers(arrow, touchPoint)) return false;
        play("other button.mp3");
        arrow.run(together(wait(1), pulse(0.2f, 0.9f)));
        return true;
    };
    if (pressed(*pager.forwardArrow)) {
        next_work();
    } else if (pressed(*pager.backArrow)) {
        prv_work();
    }
}

void DressupView::switchTo(Garment garment) {
    TapSound();
    // Speaks for the category being left. The bag is current from the start without passing
    // through here, so the first switch marks its prompt as played, and the second call then
    // interrupts with the new garment's.
    Tap_Vocal();
    background->run(wait(1.5f));
    // current() still names the old category here; after the assignment below, its wiggle could no
    // longer be reached this way.
    stopWiggling(*current().button);
    stopWiggling(*current().icon);
    currentCategory = garment;
    Tap_Vocal();
    markCurrentCategory();
    choise_panel_show();
    // currentCategory has already moved, so a change that the slider reports now goes to the new
    // garment's hue.
    hueSlider->setValue(railOf(garment).hue);
    showSliderIfItHasWork();
}

void DressupView::markCurrentCategory() {
    const Rail& rail = railOf(currentCategory);
    // The page size is the number of slots: 9 shoes in 4 slots need three pages, 15 dresses in 2
    // slots need eight.
    pager.open(rail.itemCount, static_cast<int>(rail.slotPositions.size()));
    current().icon->run(wiggle(5));
    current().button->run(wiggle(5));
}

void DressupView::choise_panel_show() {
    logNote("show_item==%d", static_cast<int>(railOf(currentCategory).slotPositions.size()));
    showPage();
    petLayer->recolour(currentCategory);
}

void DressupView::next_work() {
    pager.forward();
    showPage();
}

void DressupView::prv_work() {
    pager.back();
    showPage();
}

void DressupView::showPage() {
    // Parks the thumbnails of all categories, so a switch needs no step of its own to clear the
    // old ones.
    all_img_hide();
    for (int item = 1; Sprite * thumbnail : current().thumbnails) {
        // The count must advance for thumbnails off the page too, or later ones would ask for the
        // wrong slot.
        if (const auto slot = pager.slotOf(item++))
            thumbnail->setPosition(leftEdge(railOf(currentCategory).slotPositions[*slot]));
    }
}

void DressupView::all_img_hide() {
    for (const Category& category : categories) {
        for (Sprite* thumbnail : category.thumbnails) thumbnail->setPosition(kParked);
    }
}
