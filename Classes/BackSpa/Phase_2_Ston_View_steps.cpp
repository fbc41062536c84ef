// The later steps: shower, towel, stones, and the wait.
#include "Classes/BackSpa/Phase_2_Ston_View.h"
#include "Classes/FaceSpa/Clock_PopUp.h"

void Phase_2_Ston_View::pickUpShower() {
    takeUp(*showerTool, *showerButton);
    // With a period of 0 the check runs continually rather than on moves, so the gel washes off
    // even under a finger held still.
    every(&Phase_2_Ston_View::Shower_InterSect, 0);
    showerParticle->setPosition({50, 545});
    showerParticle->restart();
    follow(*showerProbeA, {280, 30});
    follow(*showerProbeB, {340, -100});
    toolSounds.startShower();
}

void Phase_2_Ston_View::moveShower() {
    // When the finger is at or left of 205, the shower and both probes are told not to follow
    // sideways, which keeps them together.
    const bool across = touchPoint.x > 205;  // The hose reaches only so far.
    follow(*showerTool, {}, across);
    follow(*showerProbeA, {-160, 0}, across);
    follow(*showerProbeB, {-280, -130}, across);
    cool_expresstion();
}

// Either probe over the gel is enough, and each such call takes one off the opacity. A gel that
// starts at 255 thus needs 255 calls with a hit.
void Phase_2_Ston_View::Shower_InterSect() {
    if (!gelMask->contains(showerProbeA->position()) && !gelMask->contains(showerProbeB->position())) return;
    gelMask->setOpacity(gelMask->opacity() - 1);
    if (gelMask->opacity() > 0) return;
    // This also cancels the repeating check, so the step cannot finish a second time.
    putDownShower(kIdle);
    towelButton->setOpacity(kLive);
    setAllVisible(waterDrops, true);
    finishStep(Step::Towel, {329, 456});
}

// Used both when the finger lifts early and when the gel is gone. The opacity tells the two apart:
// kPutDown leaves the button ready for another try and kIdle retires it.
void Phase_2_Ston_View::putDownShower(int buttonOpacity) {
    cancel(&Phase_2_Ston_View::Shower_InterSect);
    showerParticle->stop();
    toolSounds.stop();
    toolSounds.rearm();
    fadeHome(*showerTool, {877, 140}, *showerButton, buttonOpacity);
}

void Phase_2_Ston_View::pickUpTowel() {
    // The opacity must be read before takeUp sets it to 0. Afterwards the button comes back at
    // kPutDown, so the line belongs to the first pick-up.
    if (towelButton->opacity() == kLive) play("WIPE IT PROPERLT .mp3");
    takeUp(*towelTool, *towelButton);
}

void Phase_2_Ston_View::dry() {
    follow(*towelTool);
    follow(*towelProbe);
    if (gelMask->meets(*towelProbe) && toolSounds.rub("towel.mp3")) once(&Phase_2_Ston_View::Mask_Play, 0.7f);
    for (Sprite* drop : waterDrops) {
        // About one touch in three leaves a drop where it is, so wiping takes a few passes. Hidden
        // drops are skipped and cannot count twice.
        if (!drop->visible() || !drop->meets(*towelProbe) || randomBelow(3) == 0) continue;
        drop->setVisible(false);
        logNote("Water Drop=%d", ++waterDropCount);
    }
    if (waterDropCount < std::ssize(waterDrops)) return;
    putDownTowel(kIdle);
    stoneButton->setOpacity(kLive);
    Hint_Phase2->OneWayHintAnimation(0.1f, leftEdge({65, 215}), {406, 383}, kEndlessly, 1);
    setAllVisible(stoneSpotRings, true);
    finishStep(Step::Stones, {341, 358});
    play("PUT THE STONES ON THE BACK .mp3");
}

void Phase_2_Ston_View::putDownTowel(int buttonOpacity) {
    fadeHome(*towelTool, {72, 565}, *towelButton, buttonOpacity);
}

// The stone snaps to the first free ring whose centre it covers, so the spots can be filled in any
// order.
void Phase_2_Ston_View::carryStone() {
    Sprite& stone = *stones[stoneIndex - 1];
    follow(stone, {0, 120});
    const auto spot = std::find_if(stoneSpotRings.begin(), stoneSpotRings.end(), [&](const Sprite* ring) {
        return ring->visible() && stone.contains(ring->position());
    });
    if (spot == stoneSpotRings.end()) return;
    play("stone put.mp3");
    Stn_phase2->setVisible(true);
    // With the hand empty, lifting the finger no longer sends this stone home, and the next one
    // needs a new tap.
    toolInHand = false;
    (*spot)->setVisible(false);
    stone.setPosition((*spot)->position());
    stoneButton->setOpacity(kPutDown);
    // The index moves on inside the log call, so this line must stay. After the sixth stone it is
    // 7, which exceeds the list and ends the step.
    logNote("Ston Put=%d", ++stoneIndex);
    if (stoneIndex <= std::ssize(stones)) return;
    toolNumber = Step::Wait;
    stoneButton->setOpacity(kIdle);
    once(&Phase_2_Ston_View::Open_Clock, 0.2f);
}

// The index still points at the stone in hand, since it moves on only when a stone is placed.
void Phase_2_Ston_View::putDownStone() {
    Hint_Phase2->OneWayHintAnimation(3, leftEdge({134, 190}), {549, 225}, kEndlessly, 1);
    fadeHome(*stones[stoneIndex - 1], leftEdge({72, 249}), *stoneButton, kPutDown);
}

void Phase_2_Ston_View::Open_Clock() {
    Stn_phase2->setVisible(false);
    add<Clock_PopUp>(300).setTag(kPopupTag);
}

void Phase_2_Ston_View::Stopn_Done() {
    // Each stone heads for a point 1500 to the right of the ring with its own index, whichever
    // ring it was laid on.
    for (std::size_t each = 0; each < stones.size(); ++each) {
        stones[each]->run(moveTo(1, stoneSpotRings[each]->position() + Point{1500, 0}));
    }
    Plist_Phase2->ResetParticle(kActivityDone, kCentre, 0.1f);
    // This comes before Happy, which would otherwise schedule the normal face.
    phaseComplete = true;
    Happy();
    Stn_phase2->autoOpenSettingPanel();
    laugh();
    play("FEELING SO FRESH .mp3");
    Stn_phase2->setVisible(true);
}
