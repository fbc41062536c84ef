// What each tool does as it moves, and how its step ends.
#include "Classes/FaceSpa/Clock_PopUp.h"
#include "Classes/FaceSpa/Phase_1.h"
#include "Classes/HelperClasses/UseFulClasses/CustomActions.h"
#include "Classes/HelperClasses/UseFulClasses/MyEffect.h"

namespace {

constexpr Point kSparklePoint{564, 531};
// One short of the 25 spots: lather stops counting here and fills in the last one itself.
constexpr int kSpotsToLather = 24;
// Up to two spots may still have foam when this is reached; washSpotsUnder clears them.
constexpr int kSpotsToRinse = 23;
constexpr int kDropsToWipe = 51;
// At or below this, the next wash goes straight to 0: a foam spot at 15 drops to 10, and then to
// 0.
constexpr int kNearlyGone = 10;  // An opacity.
// Looks opaque but differs from kOpaque, so it marks a hair as plucked without a separate flag.
constexpr int kPlucked = 254;    // Another.

}  // namespace

// Runs at each move with the soap. Foam fades in on the spots that toolProbe meets, and each spot
// advances the count once, however often it is rubbed.
void Phase_1::lather() {
    stepVocalPlayed.say("USE THE SOAP .mp3");
    follow(*soap.dragged, {0, 50});
    follow(*toolProbe, {0, 60});
    rubOver(*dirtLayer, "soap rub.mp3", 0.8f);
    for (std::size_t spot = 0; spot < foamSpots.size() && dummy_count < kSpotsToLather; ++spot) {
        // A flag is needed because the opacity of a spot that is still fading in says nothing
        // definite.
        if (spotCounted[spot] || !toolProbe->meets(*foamSpots[spot])) continue;
        spotCounted[spot] = true;
        setAllVisible(rubMarkers, false);
        foamSpots[spot]->run(fadeIn(0.3f));
        countOne(4);
    }
    if (farSideLather->opacity() == 0 && toolProbe->meets(*farSideLather)) {
        farSideLather->setOpacity(1);  // So that the next move does not start the fade again.
        farSideLather->run(fadeIn(0.3f));
    }
    if (dummy_count < kSpotsToLather) return;
    dirtLayer->setVisible(false);
    // One spot is still uncounted and others may be in the middle of their fade; the rinse needs
    // full foam on each of them to start from.
    setAllOpacities(foamSpots, kOpaque);
    farSideLather->setOpacity(kOpaque);
    settingPanel->setVisible(true);
    finish(soap, {79, 689}, Step::Shower, *shower.button);
}

// Three probes stand for the breadth of the spray: toolProbe, which moveShower places, and two
// more, each further left and lower.
void Phase_1::rinseFoam() {
    stepVocalPlayed.say("SHOWER TIME .mp3");
    const bool across = moveShower();
    follow(*sprayProbes[0], {-100, 40}, across);
    follow(*sprayProbes[1], {-150, -30}, across);
    if (washSpotsUnder({toolProbe, sprayProbes[0], sprayProbes[1]})) settingPanel->setVisible(true);
}

// The water goes on washing while the finger rests.
void Phase_1::Showering1() { washSpotsUnder({toolProbe}); }

/// True if that finished the step.
bool Phase_1::washSpotsUnder(std::initializer_list<const Sprite*> probes) {
    washFarSide(probes);
    for (Sprite* spot : foamSpots) {
        const auto wets = [spot](const Sprite* probe) { return probe->meets(*spot); };
        // Opacity is the record of progress here, not spotCounted: a spot at 0 is done and cannot
        // be counted twice.
        if (spot->opacity() == 0 || std::none_of(probes.begin(), probes.end(), wets)) continue;
        spot->setOpacity(spot->opacity() <= kNearlyGone ? 0 : spot->opacity() - 5);
        if (spot->opacity() > 0) continue;
        countOne(4);
        logNote("dummy_count===%d", dummy_count);
        if (dummy_count < kSpotsToRinse) continue;
        setAllOpacities(foamSpots, 0);
        farSideLather->setOpacity(0);
        Shower_Particle->setVisible(false);
        finishShower(Step::Towel);
        return true;
    }
    return false;
}

// It thins as a spot does, but counts for nothing: it goes with the last spot anyway.
void Phase_1::washFarSide(std::initializer_list<const Sprite*> probes) {
    const auto wets = [this](const Sprite* probe) { return probe->meets(*farSideLather); };
    if (farSideLather->opacity() == 0 || std::none_of(probes.begin(), probes.end(), wets)) return;
    farSideLather->setOpacity(farSideLather->opacity() <= kNearlyGone ? 0 : farSideLather->opacity() - 5);
}

// Serves both towel steps; stepNumber tells them apart at the end and must be read before finish
// changes it.
void Phase_1::dry() {
    follow(*towel.dragged, {0, 50});
    follow(*toolProbe, {0, 70});
    stepVocalPlayed.say("WIPE IT NICELY .mp3");
    rubOver(*dirtLayer, "towel.mp3", 0.5f);
    wipe(waterDrops, 1.72f);
    if (dummy_count < kDropsToWipe) return;
    setAllVisible(waterDrops, false);
    settingPanel->setVisible(true);
    if (stepNumber == Step::Towel) {
        // A live jar is what lets touchBegan hand out the brush.
        creamJarButton->setOpacity(kLive);
        finish(towel, toolHome, Step::FaceMask, *brush.button);
    } else {
        finish(towel, toolHome, Step::Tweezers, *tweezers.button);
    }
}

// The brush rubs away the picture of her bare face held by faceSnapshot, and the mask beneath
// shows through. Progress is measured by the coverage points, each counted once when eraserStamp
// covers it.
void Phase_1::paintMask() {
    stepVocalPlayed.say("USE THE FACE MASK .mp3");
    follow(*brush.dragged, {-40, 70});
    follow(*toolProbe, {-60, 100});
    follow(*eraserStamp, {-60, 100});
    const Point middle = kittenFace->position();
    if (toolProbe->contains(middle) || eraserStamp->contains(middle)) rub("Mask Spread.mp3", 1);
    faceSnapshot->strokeTo(touchPoint);
    for (std::size_t point = 0; point < coveragePoints.size(); ++point) {
        if (spotCounted[point] || !eraserStamp->contains(coveragePoints[point]->position())) continue;
        spotCounted[point] = true;
        setAllVisible(rubMarkers, false);
        countOne(4);
        logNote("dummy_count====%d", dummy_count);
    }
    if (dummy_count < std::ssize(coveragePoints)) return;
    // Scraps of bare face may remain between the points; clearing them leaves the whole mask in
    // view.
    faceSnapshot->clear();
    // Otherwise touchBegan would still hand out the brush.
    creamJarButton->setOpacity(kIdle);
    settingPanel->setVisible(true);
    finish(brush, {108, 195}, Step::EyeMask, *eyeMask.button);
}

// The mask leaves the hand as soon as it meets the target, without waiting for the finger to lift.
// This does not call finish, because the step goes on until Mask_Done, 0.5 + 5.5 = 6 seconds
// later.
void Phase_1::carryEyeMask() {
    stepVocalPlayed.say("WOW EYE MASK .mp3");
    follow(*eyeMask.dragged, {0, 50});
    eyeMaskTarget->setScale(2);
    if (!eyeMask.dragged->meets(*eyeMaskTarget)) return;
    hintLayers[0]->HideArrowHint();
    play("eye mask put.mp3");
    // With nothing held, lifting the finger does not send the mask home.
    heldTool = Held::Nothing;
    lockTouches(0.3f);
    MyEffect::SmartJelly(*eyeMask.dragged, 0.2f, 0.2f);
    eyeMask.dragged->run(moveTo(0.2f, {553, 539}));
    eyeMask.button->setOpacity(kIdle);
    eyeMask.button->run(sequence(wait(0.2f), show()));
    once(&Phase_1::Clock_Open, 0.5f);
}

void Phase_1::Clock_Open() {
    settingPanel->setScale(0);  // Not merely hidden: every lifted finger shows it.
    add<Clock_PopUp>(210);
    once(&Phase_1::Mask_Done, 5.5f);
}

// Does for the eye mask what finish does for other tools: it celebrates, moves stepNumber on and
// lights the next button. The scale comes back to 1 because Clock_Open set it to 0.
void Phase_1::Mask_Done() {
    settingPanel->setScale(1);
    settingPanel->setVisible(true);
    sparkleLayer->ResetParticle(kToolDone, kSparklePoint, 0.1f);
    once(&Phase_1::Happy_Animation, 0.1f);
    once(&Phase_1::Appriciation, 0.3f);
    const Action slideOff = together(QeltSoundAction("eye mask pick out.mp3", 0.5f), moveBy(0.5f, {1055, 0}));
    eyeMask.dragged->run(sequence(wait(0.5f), slideOff));
    MyEffect::SmartJelly(*eyeMask.dragged, 0.2f, 0.1f);
    stepNumber = Step::SecondShower;
    // The first rinse has already used this line; forgetting it lets the second rinse say it
    // again.
    stepVocalPlayed.forget("SHOWER TIME .mp3");
    once(&Phase_1::Hint_Show, 1);
    shower.button->setOpacity(kLive);
}

void Phase_1::rinseMask() {
    stepVocalPlayed.say("SHOWER TIME .mp3");
    // pickUpShower sets this probe to 7; the first move of the second rinse cuts it to 3.
    toolProbe->setScale(3);
    moveShower();
    if (thinMask()) settingPanel->setVisible(true);
}

// The timer's counterpart of rinseMask, so the mask goes on thinning under a resting finger.
void Phase_1::Showering2() {
    if (thinMask()) Shower_Particle->setVisible(false);
}

/// True if that finished the step.
bool Phase_1::thinMask() {
    if (!toolProbe->meets(*maskPicture)) return false;
    // The mask starts at 254 and loses 3 at a time: 82 calls bring it to 8, and the 83rd clears it
    // and ends the step.
    if (maskPicture->opacity() > kNearlyGone) {
        maskPicture->setOpacity(maskPicture->opacity() - 3);
        // With no spots to count, the progress comes from the opacity itself.
        opacityProgressBuckets(maskPicture->opacity(), 20);
        return false;
    }
    maskPicture->setOpacity(0);
    finishShower(Step::SecondTowel);
    return true;
}

// Here eyeMaskTarget moves with the tweezers as their tip. A hair is plucked when the tip meets
// the hair's probe.
void Phase_1::pluck() {
    stepVocalPlayed.say("SHAPE UP THE EYE BROWS .mp3");
    follow(*tweezers.dragged, {0, 80});
    follow(*eyeMaskTarget, {-60, 110});
    for (std::size_t hair = 0; hair < browHairs.size(); ++hair) {
        if (browHairs[hair]->opacity() == kPlucked || !eyeMaskTarget->meets(*browHairProbes[hair])) continue;
        play("tweezer.mp3");
        for (HintAnimation* hints : hintLayers) hints->HideArrowHint();
        browHairs[hair]->setOpacity(kPlucked);
        browHairs[hair]->run(sequence(wait(0.4f), moveBy(1, {0, -800})));
        MyEffect::ShakingJelly(*tweezers.dragged, 0.2f, 0);
        Open_Twizzer();
        countOne(10);
    }
    // Tested after the loop, so a move that plucks several hairs at once still ends the step once.
    if (dummy_count == std::ssize(browHairs)) finishTweezers();
}

void Phase_1::Open_Twizzer() {
    tweezers.dragged->setPicture("1Open_Tweezer.png");
    once(&Phase_1::Close_Twizzer, 0.2f);
}

void Phase_1::Close_Twizzer() { tweezers.dragged->setPicture("1Close_Tweezer.png"); }

// The last step has no next button to light, so it has its own ending instead of calling finish.
void Phase_1::finishTweezers() {
    Open_Eye();
    settingPanel->setVisible(true);
    sparkleLayer->ResetParticle(kToolDone, kSparklePoint, 0.7f);
    once(&Phase_1::Happy_Animation, 0.7f);
    heldTool = Held::Nothing;
    once(&Phase_1::ProgressBar_Out, 0.2f);
    // Unlike lockTouches, this sets no time limit, so no tool can be picked up while PhaseComplate
    // is awaited.
    touchLocked = true;
    sendHome(tweezers, toolHome, 0.4f);
    tweezers.button->setOpacity(kIdle);
    play("MY EYE BROWS ARE IN SHAPE .mp3");
    once(&Phase_1::PhaseComplate, 2.5f);
}

/// The hose reaches only so far. True if the shower followed the finger across as well.
bool Phase_1::moveShower() {
    // Repeated at each move, which cancels pending blinks and moods, so she stays surprised under
    // the water.
    cool_expresstion();
    // Left of this line the shower and its probes follow the finger's height alone.
    const bool across = touchPoint.x > rightEdge({522, 0}).x;
    follow(*shower.dragged, kShowerOffset, across);
    follow(*toolProbe, {-50, 120}, across);
    return across;
}

void Phase_1::stopShower() {
    // Which timer is running depends on the rinse; cancelling both suits either.
    cancel(&Phase_1::Showering1, &Phase_1::Showering2);
    Shower_Particle->stop();
    toolSounds.stop();
}

void Phase_1::finishShower(Step next) {
    stopShower();
    // These are what the towel wipes in the step that follows.
    setAllVisible(waterDrops, true);
    finish(shower, toolHome, next, *towel.button);
}

// Shared ending of a step. The sparkle's place depends on the step just done, so stepNumber must
// change after it. Clearing heldTool keeps touchEnded from putting the tool down again, and
// spotCounted is emptied because the next tool uses the same flags.
void Phase_1::finish(const Tool& tool, Point home, Step next, Sprite& nextButton) {
    Open_Eye();
    once(&Phase_1::Happy_Animation, 0.3f);
    finishStep(tool, home, stepNumber == Step::Soap ? Point{563, 513} : kSparklePoint, nextButton);
    heldTool = Held::Nothing;
    spotCounted = {};
    stepNumber = next;
}

void Phase_1::PhaseComplate() {
    play("FEELING FRESH .mp3");
    sparkleLayer->ResetParticle(kActivityDone, kCentre, 0.1f);
    settingPanel->autoOpenSettingPanel();
    // Happy_Animation, started at 0.7 seconds, has the normal face due at 2.7. This runs at 2.5
    // and cancels it, so the laugh is not cut short.
    laugh();
    // From now on Sad does nothing, whichever timer calls it.
    phaseComplete = true;
}
