// What each tool does as it moves, and how its step ends.
#include "Classes/HairSpa/Phase_3.h"

namespace {

constexpr Point kSparklePoint{426, 531};
// Out of 76 foam spots, so that a few missed ones don't hold the step up.
constexpr int kSpotsToLather = 72;
// Out of 106 drops. The second time it is 71 out of 77.
constexpr int kDropsToWipe = 101;
constexpr int kSpotsToPaint = 66;
constexpr int kDropsToWipeAgain = 71;
// Five checkpoints allow 85 hits in all. Frizz at opacity 255 loses 3 with each hit, is down to 9
// after 82, and the 83rd ends the step. Four checkpoints would give only 68, so the player has to
// comb all five. At 16 here the total would be 80, and the step could never end.
constexpr int kHitsPerCheckpoint = 17;
constexpr int kHitsPerMove = 5;
constexpr int kNearlyGone = 10;  // An opacity.

}  // namespace

void Phase_3::lather() {
    follow(*shampoo.dragged, {0, 60});
    follow(*toolProbe, {80, 80});
    stepVocalPlayed.say("SHAMPOO TIME .mp3");
    rubOver(*dirtyHair, "Shampoo Spray.mp3", 2.1f);
    for (std::size_t spot = 0; spot < foamSprites.size() && dummy_count < kSpotsToLather; ++spot) {
        if (spotCounted[spot] || !toolProbe->meets(*foamSprites[spot])) continue;
        spotCounted[spot] = true;
        hintLayers[0]->HideHint();
        foamSprites[spot]->run(fadeIn(0.3f));
        countOne(1.38f);
    }
    if (dummy_count < kSpotsToLather) return;
    // Hidden but kept, as later steps still pass it to rubOver().
    dirtyHair->setVisible(false);
    // The bubbles that were never met appear too, which leaves no holes in the lather.
    setAllOpacities(foamSprites, kOpaque);
    finish(shampoo, toolHome, Step::Shower, *shower.button);
}

void Phase_3::moveShower() {
    const bool across = touchPoint.x > 400;  // The hose reaches only so far.
    follow(*shower.dragged, kShowerOffset, across);
    if (heldTool == Held::Shower) {
        stepVocalPlayed.say("SHOWER IT .mp3");
        follow(*toolProbe, {-50, 120}, across);
        follow(*sprayProbes[0], {-100, 30}, across);
        follow(*sprayProbes[1], {-150, -50}, across);
    } else {
        stepVocalPlayed.say("SHOWER AGAIN .mp3");
        follow(*toolProbe, {-100, 30}, across);
        // pickUpShower() has set 7 for either shower. Here the probe only has to meet the mask,
        // and a smaller one does.
        toolProbe->setScale(3);
    }
    cool_express();
}

// Runs from the timer that pickUpShower() starts, not from touchMoved(), so the water rinses even
// while the finger rests. Unlike lathering, it needs every bubble.
void Phase_3::Showering1() {
    for (std::size_t index = 0; index < foamSprites.size(); ++index) {
        Sprite& spot = *foamSprites[index];
        const bool wet = spot.meets(*toolProbe) || spot.meets(*sprayProbes[0]) || spot.meets(*sprayProbes[1]);
        if (spotCounted[index] || !wet) continue;
        spotCounted[index] = true;
        spot.run(fadeOut(0.3f));
        countOne(1.3f);
    }
    if (dummy_count < std::ssize(foamSprites)) return;
    // The timer has to stop here, or it would go on ticking after the step has ended.
    stopShower();
    setAllOpacities(foamSprites, 0);
    setAllVisible(dropSprites, true);
    finish(shower, toolHome, Step::Towel, *towel.button);
}

// Fades the mask and wet hair out and the clean hair in, but only while the probe meets the mask.
// The mask starts at 254 and loses 2 a tick, so it is at 10 after 122 ticks and the next one
// completes the fade. That last change is kOpaque, which overshoots and relies on setOpacity() to
// keep the values in range.
void Phase_3::Showering2() {
    if (!toolProbe->meets(*hairMask)) return;
    const bool rinsed = hairMask->opacity() <= kNearlyGone;
    const int change = rinsed ? kOpaque : 2;
    hairMask->setOpacity(hairMask->opacity() - change);
    wetHair->setOpacity(wetHair->opacity() - change);
    cleanHair->setOpacity(cleanHair->opacity() + change);
    opacityProgressBuckets(hairMask->opacity(), 20);
    if (!rinsed) return;
    stopShower();
    WaterDrops_AfterMask();
    finish(shower, toolHome, Step::SecondTowel, *towel.button);
}

// putDownEarly() calls this for whatever tool is held, so it must do no harm when no water is
// running. It ends the rubbing sounds as well.
void Phase_3::stopShower() {
    cancel(&Phase_3::Showering1, &Phase_3::Showering2);
    Shower_Particle3->stop();
    toolSounds.stop();
}

void Phase_3::dry() {
    const bool first = heldTool == Held::Towel;
    follow(*towel.dragged, {0, 50});
    follow(*toolProbe, {0, 70});
    if (!first) stepVocalPlayed.say("WIPE IT NICELY .mp3");
    rubOver(*dirtyHair, "towel.mp3", 0.65f);
    wipe(dropSprites, first ? 0.94f : 1.4f);
    if (dummy_count < (first ? kDropsToWipe : kDropsToWipeAgain)) return;
    // Clears the drops still left when the limit is reached, up to 5 of 106 the first time and 6
    // of 77 the second.
    setAllVisible(dropSprites, false);
    if (first) return finish(towel, toolHome, Step::Conditioner, *conditioner.button);
    frizzHair->setVisible(true);
    finish(towel, toolHome, Step::Comb, *comb.button);
}

void Phase_3::paintConditioner() {
    follow(*conditioner.dragged, {30, 50});
    follow(*toolProbe, {30, 50});
    stepVocalPlayed.say("4 APPLY SOME GEL.mp3");
    rubOver(*dirtyHair, "Conditioner rub.mp3", 1.6f);
    hairSnapshot->strokeTo(touchPoint);
    for (std::size_t spot = 0; spot < foamSprites.size(); ++spot) {
        // The bubbles are transparent by now and serve only as marks, counted when the brush stamp
        // covers them.
        if (spotCounted[spot] || !hairSnapshot->stamp().contains(foamSprites[spot]->position())) continue;
        spotCounted[spot] = true;
        hintLayers[0]->HideHint();
        countOne(1.38f);
        logNote("dummy_count====%d", dummy_count);
        break;  // One for each move.
    }
    if (dummy_count < kSpotsToPaint) return;
    // Takes away what is left of the wet hair's copy, so the mask also shows where the brush never
    // went.
    hairSnapshot->clear();
    finish(conditioner, {108, 195}, Step::SecondShower, *shower.button);
    Happy();  // At once, in place of the one that finish() asked for.
}

void Phase_3::combOut() {
    follow(*comb.dragged, {0, 100});
    follow(*toolProbe, {0, 100});
    stepVocalPlayed.say("COMB IT PROPERLY .mp3");
    rubOver(*dirtyHair, "comb.mp3", 0.7f);
    int hitsLeft = kHitsPerMove;
    for (std::size_t point = 0; point < combCheckpoints.size(); ++point) {
        if (!toolProbe->meets(*combCheckpoints[point])) continue;
        // The five hits are shared by all the checkpoints met in this move. heldTool is tested
        // each time because chaekc_work_comd() can finish the step inside the loop, and going on
        // would finish it again.
        for (; hitsLeft > 0 && combHits[point] < kHitsPerCheckpoint && heldTool == Held::Comb; --hitsLeft) {
            ++combHits[point];
            chaekc_work_comd();
        }
    }
}

void Phase_3::chaekc_work_comd() {
    hideArrows();
    if (frizzHair->opacity() > kNearlyGone) {
        frizzHair->setOpacity(frizzHair->opacity() - 3);
        opacityProgressBuckets(frizzHair->opacity(), kNearlyGone);
        return;
    }
    toolSounds.stop();
    frizzHair->setOpacity(0);
    finish(comb, toolHome, Step::Hairband, *clipartButton);
}

// Ends a step whose work is done. With heldTool cleared, touchEnded() doesn't take the release for
// an early one; with spotCounted cleared, the next step can count the same spots anew.
void Phase_3::finish(const Tool& tool, Point home, Step next, Sprite& nextButton) {
    settingPanel->setVisible(true);
    once(&Phase_3::Happy, 0.3f);
    finishStep(tool, home, kSparklePoint, nextButton);
    heldTool = Held::Nothing;
    spotCounted = {};
    stepNumber = next;
}

void Phase_3::PhaseComplate() {
    // The panel can be opened again while the first choice is still waiting to get here, so a
    // second choice could bring a second call.
    if (phaseComplete) return;
    // The Happy() that laugh() schedules reads this, and so ends on a normal face instead of a sad
    // one.
    phaseComplete = true;
    if (isHairBand) closeHairbandPanel();  // Or it would hide the completion popup.
    laugh();
    play("WOW MY HAIR LOOKS SO COOL THANKS FOR THE HELP .mp3");
    touchLocked = true;
    sparkleLayer->ResetParticle(kActivityDone, kSparklePoint, 0.1f);
    settingPanel->autoOpenSettingPanel();
}
