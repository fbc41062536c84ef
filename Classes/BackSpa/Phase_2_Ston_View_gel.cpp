// The first three steps: choosing the gel, dropping it, and spreading it.
#include "Classes/BackSpa/Phase_2_Ston_View.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"

namespace {

constexpr Point kMiddleOfBack{329, 356};
constexpr float kBottleScale = 1.2f;
// Out of the 88 coverage points, 57 are enough, so roughly a third of the back may be missed.
constexpr int kMarkersToCover = 57;

// Running actions are stopped first, so a ring that is still shrinking does not work against the
// new growth.
void growRings(const Sprites& rings, float scale) {
    for (Sprite* ring : rings) {
        ring->stopActions();
        ring->run(scaleTo(0.2f, scale, Ease::BackOut));
    }
}

}  // namespace

// The flag goes up at once although the popup opens half a second later, so that further taps in
// the gap are ignored.
void Phase_2_Ston_View::tapBottleButton() {
    once(&Phase_2_Ston_View::Normal, 0);
    isDrop_Popup = true;
    Tap_SND();
    Stn_phase2->setVisible(false);
    stopWiggling(*bottleButton);
    bottleButton->run(pulse(0.2f, 0.9f));
    Hint_Phase2->HideHint();
    once(&Phase_2_Ston_View::open_DropPopUp, 0.5f);
}

void Phase_2_Ston_View::open_DropPopUp() {
    play("3 SELECT A NICE GEL.mp3");
    bottleButton->run(wiggle(10));
    DropPopUP = &add<Phase_2_Drop_PopUp>(300);
    DropPopUP->setTag(kPopupTag);
}

// Both ways of closing pass through here. Clearing the pointer keeps backKey from calling a popup
// that has closed.
void Phase_2_Ston_View::CloseMaskLayer() {
    DropPopUP = nullptr;
    Stn_phase2->setVisible(true);
}

void Phase_2_Ston_View::Change_Drop_Color() {
    CloseMaskLayer();
    // This has to precede pointAtTool, which chooses its place by the current step.
    toolNumber = Step::DropGel;
    pointAtTool(0.1f);
    audio().stopAllEffects();
    play("APPLY SOME GEL .mp3");
    stopWiggling(*bottleButton);
    Plist_Phase2->ResetParticle(kToolDone, {86, 391}, 0.1f);
    gelBottle->setPicture(numbered("p2_Bottle_%d.png", Selected_DropColor));
    // The button was created with the unnumbered picture, which stays for gel 1. Choice 2, for
    // instance, loads "p2_Bottle_btn2.png".
    if (Selected_DropColor > 1) bottleButton->setPicture(numbered("p2_Bottle_btn%d.png", Selected_DropColor));
    for (Sprite* blob : gelBlobs) blob->setPicture(numbered("p2_cream_%d.png", Selected_DropColor));
    gelMask->setPicture(numbered("p2_Back_Mask_%d.png", Selected_DropColor));
}

void Phase_2_Ston_View::pickUpBottle() {
    takeUp(*gelBottle);
    holdBottleAtFinger();
    gelBottle->setRotation(40);
    gelBottle->setZ(5);
    instructionBubble->setVisible(true);
    growRings(gelSpotRings, 1);
}

// The probe rides 40 to the right of the bottle's own position, and it is the probe, not the
// bottle, that decides which spot is hit.
void Phase_2_Ston_View::holdBottleAtFinger() {
    follow(*gelBottle, {-60, 110});
    follow(*bottleProbe, {-20, 110});
}

// A blob that shows has already been counted, so lingering over a spot adds nothing, and one move
// may fill several spots. Blobs and rings were made from the same list, so one index serves both.
void Phase_2_Ston_View::dropGel() {
    holdBottleAtFinger();
    for (std::size_t spot = 0; spot < gelBlobs.size(); ++spot) {
        Sprite& blob = *gelBlobs[spot];
        if (blob.visible() || !blob.meets(*bottleProbe)) continue;
        play("liquid Mask Drop.mp3");
        gelSpotRings[spot]->setVisible(false);
        blob.setVisible(true);
        blob.setScale(1);
        ++gelDropCount;
    }
    if (gelDropCount < std::ssize(gelBlobs)) return;
    // The rings are all hidden by now, so the bottle goes home without the shrinking that
    // putDownBottle would add.
    returnBottle();
    bottleDrop->setOpacity(kIdle);
    gelBottle->setOpacity(200);
    bottleButton->setOpacity(kIdle);
    rubIndicator->setVisible(true);
    instructionBubble->setVisible(false);
    finishStep(Step::Spread, kMiddleOfBack);
}

// Scale and place repeat the values that createToolPanel gives the bottle, so a change there is
// needed here too.
void Phase_2_Ston_View::returnBottle() {
    gelBottle->setZ(2);
    gelBottle->run(together(scaleTo(0.2f, kBottleScale), rotateTo(0.2f, 0), moveTo(0.2f, leftEdge({33, 442}))));
}

void Phase_2_Ston_View::putDownBottle() {
    returnBottle();
    growRings(gelSpotRings, 0);
}

void Phase_2_Ston_View::startSpreading() {
    once(&Phase_2_Ston_View::Normal, 0);
    play("SPREAD IT EVENLY .mp3");
    Stn_phase2->setVisible(false);
    rubIndicator->setVisible(false);
    std::vector<const Node*> back{kittenBody};
    back.insert(back.end(), gelBlobs.begin(), gelBlobs.end());
    // The snapshot must be taken while the blobs still show. They are then hidden and the full gel
    // picture is shown in their place.
    backSnapshot->capture(back);
    backSnapshot->putBrushAt(touchPoint);
    setAllVisible(gelBlobs, false);
    gelMask->setVisible(true);
    // As this stays set when the finger lifts, the next touch returns early in touchBegan and does
    // not take a new snapshot over the work done so far.
    toolInHand = true;
    stage().runningScene()->setScale({1, demoClass::GetAdScaleRatio()});
}

void Phase_2_Ston_View::spread() {
    Stn_phase2->setVisible(false);
    follow(*brushProbe);
    backSnapshot->strokeTo(touchPoint);
    if (touches(*gelMask) && toolSounds.rub("Mask Spread.mp3")) once(&Phase_2_Ston_View::Mask_Play, 1.02f);
    const auto covered = std::find_if(coverageMarkers.begin(), coverageMarkers.end(),
                                      [this](Point marker) { return brushProbe->contains(marker); });
    if (covered == coverageMarkers.end()) return;
    coverageMarkers.erase(covered);  // One for each move.
    // The count goes up inside the log call, so removing this line would keep the step from
    // ending.
    logNote("MaskCNT=%d", ++MaskCNT);
    if (MaskCNT < kMarkersToCover) return;
    // Clearing the canvas leaves the whole gel picture in view, including the parts that were
    // never stroked.
    backSnapshot->clear();
    showerButton->setOpacity(kLive);
    play("SHOWER PLEASE .mp3");
    finishStep(Step::Shower, kMiddleOfBack);
}
