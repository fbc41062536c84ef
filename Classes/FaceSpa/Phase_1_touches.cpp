// Picking a tool up, and putting it down before its work is done.
#include "Classes/FaceSpa/Phase_1.h"

void Phase_1::touchBegan() {
    // Comes before the lock is checked, so even a touch that is otherwise ignored puts off the sad
    // face.
    cancel(&Phase_1::Sad);
    if (touchLocked || isClock_Popup) return;
    // Brush and jar act as one tool: a touch on either picks up the brush.
    const bool onMaskTools = touches(*creamJarButton) || touches(*brush.button);
    if (offers(soap)) return pickUpSoap();
    if (creamJarButton->opacity() == kLive && brush.button->visible() && onMaskTools) return pickUpBrush();
    if (offers(shower)) return pickUpShower();
    if (offers(towel)) return pickUpTowel();
    if (offers(eyeMask)) return pickUpEyeMask();
    if (offers(tweezers)) return pickUpTweezers();
}

// What a move does depends on heldTool, not on stepNumber. The second rinse has its own value
// because the same shower then thins the mask instead of washing off foam.
void Phase_1::touchMoved() {
    lookToward(touchPoint, 0.01f);
    switch (heldTool) {
        case Held::Nothing: return;
        case Held::Soap: return lather();
        case Held::Shower: return rinseFoam();
        case Held::Towel: return dry();
        case Held::Brush: return paintMask();
        case Held::EyeMask: return carryEyeMask();
        case Held::Tweezers: return pluck();
        case Held::SecondShower: return rinseMask();
    }
}

// A step that ended during the drag has already cleared heldTool, so a tool is put down here only
// if its work is unfinished.
void Phase_1::touchEnded() {
    logNote("Vec2(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    once(&Phase_1::Sad, 15);
    lookToward(touchPoint, 0);
    if (heldTool != Held::Nothing) putDownEarly();
    heldTool = Held::Nothing;
    releaseTool();
}

void Phase_1::backKey() {
    logNote("keyback5");
    audio().stopAllEffects();
    leaveForMap();
}

void Phase_1::pickUp(Held held, const Tool& tool, Point offset) {
    heldTool = held;
    // Deferred even with a delay of 0, which is why pickUpBrush also calls Normal_Animation
    // directly.
    once(&Phase_1::Normal_Animation, 0);
    takeUp(tool, offset);
    // The eye mask is placed in one go, so it has no progress to show.
    if (held != Held::EyeMask) ProgressBar_In();
}

void Phase_1::pickUpSoap() {
    pickUp(Held::Soap, soap, {0, 50});
    Close_Eyes();
    setAllVisible(rubMarkers, true);
}

void Phase_1::pickUpShower() {
    const bool second = stepNumber == Step::SecondShower;
    toolSounds.startShower();
    pickUp(second ? Held::SecondShower : Held::Shower, shower, kShowerOffset);
    for (Sprite* probe : {toolProbe, sprayProbes[0], sprayProbes[1]}) {
        probe->setScale(7);
        // The spray probes stay parked until the first move. toolProbe is brought to the finger
        // below, because the timer washes with it alone.
        probe->setPosition(kParked);
    }
    follow(*toolProbe, {-50, 120});
    Shower_Particle->setVisible(true);
    Shower_Particle->restart();
    // Keeps the water working under a resting finger, twice a second, until stopShower cancels it.
    every(second ? &Phase_1::Showering2 : &Phase_1::Showering1, 0.5f);
    if (second) progressFrame->progressBar.setPercent(1);
}

void Phase_1::pickUpTowel() {
    pickUp(Held::Towel, towel, {0, 50});
    Close_Eyes();
    // Replaces the larger scale that the shower left on the probe.
    toolProbe->setScale(2);
}

void Phase_1::pickUpBrush() {
    pickUp(Held::Brush, brush, {0, 50});
    Close_Eyes();
    Normal_Animation();  // At once, so that this is the face that is captured.
    setAllVisible(rubMarkers, true);
    // Puts the brush at the finger first, so that the first stroke does not start from where the
    // last one ended.
    faceSnapshot->putBrushAt(touchPoint);
    // A visible mask means that the face was captured at an earlier pick-up. Capturing it again
    // would cover what has been painted since.
    if (!maskPicture->visible()) captureBareFace();
}

// Takes the picture that the brush will rub away. Mouth, eyebrows and brow hairs are part of it,
// so her face looks unchanged when the mask appears beneath.
void Phase_1::captureBareFace() {
    std::vector<const Node*> bareFace{faceCopy, face.mouth, face.eyebrows};
    bareFace.insert(bareFace.end(), browHairs.begin(), browHairs.end());
    // Shown just long enough to be captured.
    faceCopy->setVisible(true);
    faceSnapshot->capture(bareFace);
    faceCopy->setVisible(false);
    stage().runningScene()->setScale(1);
    ear1->setZ(2);
    maskPicture->setVisible(true);
    maskPicture->setOpacity(254);
}

void Phase_1::pickUpEyeMask() {
    pickUp(Held::EyeMask, eyeMask, {0, 50});
    hintLayers[0]->Arrow_hint1(leftEdge({578, 558}), 0.1f, -90, {});
}

void Phase_1::pickUpTweezers() {
    pickUp(Held::Tweezers, tweezers, {0, 80});
    tweezers.dragged->setScale(1);  // Picking them up may have cut their last wobble short.
    Close_Eyes();
    // Plucked hairs sit at kPlucked, so full opacity means that a hair is still to be pulled.
    const auto stray = [](const Sprite* hair) { return hair->opacity() == kOpaque; };
    // The table lists five hairs for one brow and then five for the other, so each brow gets its
    // own arrow while it has work left.
    const auto secondBrow = browHairs.begin() + 5;
    if (std::any_of(browHairs.begin(), secondBrow, stray)) hintLayers[0]->Arrow_hint1({564, 660}, 0.1f, 0, {});
    if (std::any_of(secondBrow, browHairs.end(), stray)) hintLayers[1]->Arrow_hint1({643, 620}, 0.1f, 0, {});
}

// Leaves stepNumber and spotCounted as they are, so picking the same tool up again goes on with
// the spots already done.
void Phase_1::putDownEarly() {
    switch (heldTool) {
        case Held::Nothing: break;
        case Held::Soap: sendHome(soap, toolHome); break;
        case Held::Shower:
        case Held::SecondShower: putDownShower(); break;
        case Held::Towel: sendHome(towel, toolHome); break;
        case Held::Brush: sendHome(brush, toolHome); break;
        case Held::EyeMask: sendHome(eyeMask, toolHome); break;
        case Held::Tweezers: sendHome(tweezers, toolHome); break;
    }
    Sad();
    Open_Eye();
    setAllVisible(rubMarkers, false);
    for (HintAnimation* hints : hintLayers) hints->HideArrowHint();
    lockTouches(0.3f);
    // Points at the tool that is still due.
    Hint_Show();
}

void Phase_1::putDownShower() {
    once(&Phase_1::Close_Eye, 3);
    stopShower();
    Shower_Particle->setVisible(false);
    sendHome(shower, toolHome + kShowerOffset);
}

// The hint follows stepNumber, so both rinses share one place and both dryings another.
void Phase_1::Hint_Show() {
    const auto pointAt = [this](Point at) { hintLayers[0]->BlinkHint(at, kEndlessly); };
    switch (stepNumber) {
        // Soap is the first tool, so no finished step has lit its button; that happens here.
        case Step::Soap: soap.button->setOpacity(kLive); return pointAt(leftEdge({155, 586}));
        case Step::Shower:
        case Step::SecondShower: return pointAt(rightEdge({900, 105}));
        case Step::Towel:
        case Step::SecondTowel: return pointAt(rightEdge({957, 379}));
        case Step::FaceMask: return pointAt(rightEdge({974, 551}));
        case Step::EyeMask: return pointAt(leftEdge({175, 266}));
        case Step::Tweezers: return pointAt(leftEdge({166, 407}));
    }
}
