// Picking a tool up, and putting it down before its work is done.
#include "Classes/HairSpa/Phase_3.h"
#include "Classes/HelperClasses/UseFulClasses/MyEffect.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"

// The order matters: an open hairband panel takes every touch, so nothing behind it reacts. Sad()
// is called off here and set again by touchEnded(), so she grows sad when left alone for 10 s.
void Phase_3::touchBegan() {
    if (touchLocked) return;
    cancel(&Phase_3::Sad);
    if (isHairBand) return touchHairbandPanel();
    if (stepNumber == Step::HeadTowel && (touches(*headTowel) || touches(*toolProbe))) return takeHeadTowelOff();
    if (touchesLive(*clipartButton)) return openHairbandPanel();
    if (touchesLive(*shampoo.button)) return pickUpShampoo();
    if (touchesLive(*conditioner.button)) return pickUpConditioner();
    if (touchesLive(*towel.button)) return pickUpTowel();
    if (touchesLive(*shower.button)) return pickUpShower();
    if (touchesLive(*comb.button)) return pickUpComb();
}

// Goes by heldTool, not stepNumber, so once finish() has cleared it the rest of the drag does
// nothing.
void Phase_3::touchMoved() {
    switch (heldTool) {
        case Held::Nothing: return;
        case Held::Shampoo: return lather();
        case Held::Shower:
        case Held::SecondShower: return moveShower();
        case Held::Towel:
        case Held::SecondTowel: return dry();
        case Held::Conditioner: return paintConditioner();
        case Held::Comb: return combOut();
    }
}

// If finish() ran during the drag, heldTool is already Nothing and no tool is sent home from here.
// Otherwise putDownEarly() has to come before the reset, because it reads heldTool.
void Phase_3::touchEnded() {
    once(&Phase_3::Sad, 10);
    lockTouches(0.3f);
    if (heldTool != Held::Nothing) putDownEarly();
    heldTool = Held::Nothing;
    releaseTool();
}

void Phase_3::backKey() {
    if (isHairBand) return closeHairbandPanel();
    audio().stopAllEffects();
    leaveForMap();
}

void Phase_3::takeHeadTowelOff() {
    once(&Phase_3::Sad, 0.2f);
    Tap_Sound();
    sparkleLayer->ResetParticle(kToolDone, toolProbe->position(), 0.3f);
    once(&Phase_3::Appriciation, 0.3f);
    hintLayers[0]->HideHint();
    MyEffect::SmartJelly(*headTowel, 0.2f, 0.1f);
    // The towel waits 0.3 s and lifts for 0.2 s, so the hair below appears at 0.5 s, just as the
    // towel starts to slide away. It is gone at 1 s, before the lock of 1.5 s ends and the next
    // hint shows.
    headTowel->run(sequence(wait(0.3f), moveBy(0.2f, {0, 30}), moveBy(0.5f, {1000, 0})));
    for (Sprite* hair : {backHair, wetHair, dirtyHair}) hair->run(sequence(wait(0.5f), show()));
    stepNumber = Step::Shampoo;
    once(&Phase_3::Hint_Show, 1.5f);
    lockTouches(1.5f);
    // This step doesn't go through finish(), so the next button is made live here.
    shampoo.button->setOpacity(kLive);
}

// The common start for every tool. The offset has to match the one that the tool's move method
// gives to follow(), or the tool would jump on the first move.
void Phase_3::pickUp(Held held, const Tool& tool, Point offset) {
    heldTool = held;
    once(&Phase_3::Normal, 0);
    takeUp(tool, offset);
    ProgressBar_In();
}

void Phase_3::pickUpShampoo() {
    pickUp(Held::Shampoo, shampoo, {0, 60});
    hintAlongTheHair();
    toolProbe->setScale(1);
}

void Phase_3::pickUpShower() {
    // One button serves both showers, so the step decides which rinse the timer runs.
    const bool first = stepNumber == Step::Shower;
    toolSounds.startShower();
    pickUp(first ? Held::Shower : Held::SecondShower, shower, kShowerOffset);
    toolProbe->setScale(7);
    follow(*toolProbe, {-50, 120});
    // Runs until stopShower() cancels it, either on release or when the rinse is done.
    every(first ? &Phase_3::Showering1 : &Phase_3::Showering2, 0);
    Shower_Particle3->restart();
}

void Phase_3::pickUpTowel() {
    pickUp(stepNumber == Step::Towel ? Held::Towel : Held::SecondTowel, towel, {0, 50});
    toolProbe->setScale(2);
}

void Phase_3::pickUpConditioner() {
    pickUp(Held::Conditioner, conditioner, {30, 50});
    stepVocalPlayed.say("apply the conditioner.mp3");
    hintAlongTheHair();
    hairSnapshot->putBrushAt(touchPoint);
    // The conditioner was put down early and is picked up again. The strokes made so far must
    // stay, and a new capture would cover them.
    if (hairMask->visible()) return;
    // The copy of the wet hair lies over the mask, so the mask shows only where the brush has worn
    // the copy away.
    hairSnapshot->capture({wetHair});
    stage().runningScene()->setScale({1, demoClass::GetAdScaleRatio()});
    hairMask->setVisible(true);
    hairMask->setOpacity(254);
}

void Phase_3::pickUpComb() {
    constexpr std::array<Point, 5> kArrowOffsets{{{0, 50}, {30, 20}, {0, -20}, {-10, 35}, {0, 30}}};
    pickUp(Held::Comb, comb, {0, 100});
    toolProbe->setScale(3);
    follow(*toolProbe, {0, 100});
    // Hint layers, arrow offsets and checkpoints go together by index, so all three need the same
    // length and order.
    for (std::size_t each = 0; each < combCheckpoints.size(); ++each) {
        hintLayers[each]->Arrow_hint1(combCheckpoints[each]->position(), 0.1f, 0, kArrowOffsets[each]);
    }
}

void Phase_3::hintAlongTheHair() {
    hintLayers[0]->OneWayHintAnimation(0.2f, {369.24f, 612.62f}, {569.91f, 613.62f}, kEndlessly, 1);
}

void Phase_3::hideArrows() {
    for (HintAnimation* hints : hintLayers) hints->HideArrowHint();
}

// Sends an unfinished tool home. spotCounted and combHits are not cleared here, so spots already
// covered still count when the tool is picked up again.
void Phase_3::putDownEarly() {
    // cool_express() has stopped the blinking, and this starts it again.
    if (heldTool == Held::Shower) once(&Phase_3::EyeBLinkOpen, 2);
    switch (heldTool) {
        case Held::Nothing: break;
        case Held::Shampoo: sendHome(shampoo, toolHome); break;
        case Held::Shower:
        case Held::SecondShower: sendHome(shower, toolHome + kShowerOffset); break;
        case Held::Towel:
        case Held::SecondTowel: sendHome(towel, toolHome); break;
        case Held::Conditioner: sendHome(conditioner, toolHome); break;
        case Held::Comb: sendHome(comb, toolHome); break;
    }
    stopShower();
    hideArrows();
    Sad();
    Hint_Show();
}

// Goes by stepNumber alone, so a caller that moves to a new step must set it before the hint is
// due.
void Phase_3::Hint_Show() {
    const auto pointAt = [&hints = *hintLayers[0]](Point at, float rotation = 0) {
        hints.BlinkHint(at, kEndlessly);
        hints.hand->setRotation(rotation);
    };
    switch (stepNumber) {
        case Step::HeadTowel: return pointAt({505, 630});
        case Step::Shampoo: return pointAt(leftEdge({120, 594}));
        case Step::Shower:
        case Step::SecondShower: return pointAt(rightEdge({900, 80}));
        case Step::Towel:
        case Step::SecondTowel: return pointAt(leftEdge({105, 292}));
        case Step::Conditioner: return pointAt(leftEdge({97, 431}));
        case Step::Comb: return pointAt(rightEdge({991, 617}));
        case Step::Hairband: return pointAt(rightEdge({959, 406}), -60);
        case Step::Choosing: return;
    }
}
