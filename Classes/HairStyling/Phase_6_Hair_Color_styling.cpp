// The first set of tools: comb, scissors, straightener and curler.
#include "Classes/HairStyling/Phase_6_Hair_Color.h"
#include "Classes/HelperClasses/UseFulClasses/CustomActions.h"

namespace {

struct Stroke {
    Point from;
    Point to;
};
// Stroke n uncovers curlPictures[n - 1], and the length of this table decides when curling is
// finished.
constexpr std::array<Stroke, 8> kCurlStrokes{{
    {{502, 664}, {633, 657}},
    {{529, 652}, {633, 657}},
    {{542, 631}, {633, 657}},
    {{563, 607}, {644, 616}},
    {{574, 574}, {670, 593}},
    {{478, 660}, {648, 640}},
    {{531, 680}, {638, 661}},
    {{492, 658}, {647, 637}},
}};

}  // namespace

void Phase_6_Hair_Color::pickUpComb() {
    audio().stopAllEffects();
    takeUp(*combButton);
    follow(*combButton, {0, -30});
    progressFrame->setPosition(barHome());
    // Each knot has its own hint layer, 0 for the left and 1 for the right, so combing one hides
    // just its own arrow. A knot already cleared gets none.
    if (knotLeft->visible()) pointArrowAt(knotLeft->position(), {20, 20}, 0);
    if (knotRight->visible()) pointArrowAt(knotRight->position(), {20, 20}, 1);
    stepVocalPlayed.say("COMB IT PROPERLY .mp3");
}

void Phase_6_Hair_Color::Com_Tool() {
    follow(*combButton, {0, -70});
    follow(*toolProbe, {0, -30});
    rub("comb.mp3");
    // Checked once for both knots: combKnot clears the flag on a hit but does not read it, so one
    // move can still hit the two together. Without this gate every move event would count, and a
    // knot would vanish almost at once.
    if (!knotHitArmed) return;
    combKnot(*knotLeft, *Hint_Phase6[0], {409, 410});
    combKnot(*knotRight, *Hint_Phase6[1], {629, 410});
    if (!toolProbe->meets(*knotLeft) && !toolProbe->meets(*knotRight)) hairFall->stop();
    if (knotsCleared == 2) finishCombing();
}

void Phase_6_Hair_Color::combKnot(Sprite& knot, HintAnimation& hints, Point sparkleAt) {
    if (!toolProbe->meets(knot)) return;
    knotHitArmed = false;
    once(&Phase_6_Hair_Color::Durt_Allow, 0.2f);
    ProgressBar& bar = progressFrame->progressBar;
    bar.run(fill(0.2f, bar.percent(), bar.percent() + 2));
    hints.HideArrowHint();
    hairFall->restart();
    // From an opacity of 255 the 25th hit leaves 5 and clears the knot. Those 25 hits add 2 each
    // to the bar, half of it, so two knots fill it.
    knot.setOpacity(knot.opacity() - 10);
    if (knot.opacity() > 10) return;
    Plist_Phase6->ResetParticle(kToolDone, sparkleAt, 0.1f);
    ++knotsCleared;
    knot.setVisible(false);
    // Hits are tested by position and not by visibility, so a cleared knot left in place would be
    // counted again.
    knot.setPosition(kParked);
}

void Phase_6_Hair_Color::finishCombing() {
    Stn_phase6->setVisible(true);
    slideBarOut();
    // The finger may still be down. With toolHeld false, the rest of the drag is ignored and
    // lifting it does not count as putting the comb down early.
    toolHeld = false;
    combButton->setZ(kRacked);
    combButton->run(sequence(moveTo(0.2f, combHome()), fadeTo(0.1f, kUsed)));
    scissorButton->setOpacity(kLive);
    praise();
    beginStep(Step::Scissor);
}

void Phase_6_Hair_Color::pickUpScissor() {
    takeUp(*scissorButton);
    // Mirrored just while in use; both retire and putDownEarly flip it back once it is home.
    scissorButton->setFlipped(true);
    pointArrowAt(cutLock->position(), {50, 20});
    stepVocalPlayed.say("CUT IT PROPERLY.mp3");
}

void Phase_6_Hair_Color::Scissor_Tool() {
    follow(*scissorButton, {-30, 0});
    follow(*toolProbe, {-80, -20});
    if (reachesArrow(*scissorButton)) Scissor_Action();
}

void Phase_6_Hair_Color::Scissor_Action() {
    const auto snip = [](float degrees) { return sequence(rotateTo(0.2f, degrees), rotateTo(0.2f, 0)); };
    setAllVisible({scissorBlade1, scissorBlade2}, true);
    play("scissor cut.mp3");
    scissorBlade1->run(snip(10));
    // Scissor_Done hangs on one blade so that it runs once, at 0.4 s when the blades are back. The
    // lock begins to fall at 0.2 s, at the widest turn of the blades, and goes on falling after
    // that.
    scissorBlade2->run(sequence(snip(-10), call(this, &Phase_6_Hair_Color::Scissor_Done)));
    cutLock->run(sequence(wait(0.2f), together(rotateBy(2, 720), fadeOut(1), moveBy(1, {0, -400}))));
}

void Phase_6_Hair_Color::Scissor_Done() {
    Plist_Phase6->ResetParticle(kToolDone, {608, 496}, 0.1f);
    setAllVisible({scissorBlade1, scissorBlade2}, false);
    retire(*scissorButton, scissorHome(), *straightenerButton);
    beginStep(Step::Straightener);
    praise();
}

void Phase_6_Hair_Color::pickUpStraightener() {
    takeUp(*straightenerButton);
    pointArrowAt({575, 415}, {50, 20});
    stepVocalPlayed.say("USE THE STRAIGTNER .mp3");
}

void Phase_6_Hair_Color::Straitner_Tool() {
    follow(*straightenerButton, {-50, 0});
    follow(*toolProbe, {-80, 0});
    if (reachesArrow(*straightenerButton)) Straitner_Action();
}

void Phase_6_Hair_Color::Straitner_Action() {
    setAllVisible({straightenerPlate, straightenerPlateRight}, true);
    // The order matters: given the same depth one after another, the hair ends up between the two
    // plates.
    for (Sprite* layer : {straightenerPlate, frontHair, straightenerPlateRight}) layer->setZ(1);
    toolSounds.hum("hair straightener.mp3");
    // Four strokes of 0.5 s down and 0.5 s up take 4 s and end where they began. Both plates run
    // the same action, so they move as a pair.
    const Action press = repeat(4, sequence(moveBy(0.5f, {0, -100}), moveBy(0.5f, {0, 100})));
    straightenerPlate->run(sequence(press, call(this, &Phase_6_Hair_Color::Straitner_Done)));
    straightenerPlateRight->run(sequence(press, QeltSoundAction("STRAIGHT HAIR LOOKS SO COOL .mp3", 2.29f)));
}

void Phase_6_Hair_Color::Straitner_Done() {
    toolSounds.stop();
    Plist_Phase6->ResetParticle(kToolDone, {599, 400}, 0.1f);
    setAllVisible({straightenerPlate, straightenerPlateRight}, false);
    retire(*straightenerButton, straightenerHome(), *curlerButton);
    beginStep(Step::Curler);
}

/// If the tool has come to the bouncing arrow, it gives way to its animation.
bool Phase_6_Hair_Color::reachesArrow(Sprite& tool) {
    // The target is the arrow itself, not the hair, so the tool's pick-up method must have called
    // pointArrowAt first.
    if (!toolProbe->meets(*Hint_Phase6[0]->bounceArrow)) return false;
    releaseAtGoal();
    // The animated parts take the tool's place. At opacity 0 it is also refused by offers, until
    // retire restores it.
    tool.setOpacity(0);
    Stn_phase6->setVisible(true);
    return true;
}

// Brings back the tool that reachesArrow made transparent, sends it home and lights the next one.
// SetTouch at the end, after 0.3 s, answers the TouchOff in releaseAtGoal.
void Phase_6_Hair_Color::retire(Sprite& tool, Point home, Sprite& next) {
    tool.setOpacity(kOpaque);
    tool.setZ(kRacked);
    tool.run(sequence(moveTo(0.2f, home), flip(false), fadeTo(0.1f, kUsed), call(this, &Phase_6_Hair_Color::SetTouch)));
    next.setOpacity(kLive);
}

void Phase_6_Hair_Color::beginStep(Step next) {
    // Set before pointAtTool, which looks up the hint for the current step.
    hairStep = next;
    pointAtTool(0.2f);
    Happy();
}

void Phase_6_Hair_Color::pickUpCurler() {
    constexpr const char* kInstruction = "USE THE CURLER .mp3";
    takeUp(*curlerButton);
    showStroke(0.1f);
    // Other sounds are cut off only the first time, to make room for the instruction. The question
    // has to come before say, which would change the answer.
    if (!stepVocalPlayed.said(kInstruction)) audio().stopAllEffects();
    stepVocalPlayed.say(kInstruction);
}

// A stroke counts in two halves. Meeting marker A sets curlStartReached and hides the arrow;
// meeting marker B clears it, shows the curl and moves to the next stroke. Touching B first does
// nothing.
void Phase_6_Hair_Color::Curl_Tool() {
    follow(*curlerButton, {-50, 0});
    follow(*toolProbe, {-80, 0});
    if (!toolProbe->meets(curlStartReached ? *curlMarkerB : *curlMarkerA)) return;
    curlStartReached = !curlStartReached;
    if (curlStartReached) return Hint_Phase6[0]->HideArrowHint();
    curlPictures[curlStroke - 1]->setVisible(true);
    if (curlStroke == std::ssize(kCurlStrokes)) {
        finishCurling();
    } else {
        // Not raised after the last stroke, so curlStroke stays within 1 to 8 and remains a valid
        // index.
        ++curlStroke;
        showStroke(0);
    }
    Hair_StyleSND();
}

void Phase_6_Hair_Color::showStroke(float delay) {
    const Stroke& stroke = kCurlStrokes[curlStroke - 1];
    curlMarkerA->setPosition(stroke.from);
    curlMarkerB->setPosition(stroke.to);
    Hint_Phase6[0]->OneWayHintAnimationArrow(delay, stroke.from, stroke.to, 1000, 1);
}

void Phase_6_Hair_Color::finishCurling() {
    Plist_Phase6->ResetParticle(kToolDone, {590, 643}, 0.1f);
    toolHeld = false;
    // Set directly and not through beginStep, because the colour tools are still off screen;
    // Second_Tool_Come gives the hint when they arrive. It must be set before All_Vocal runs 1 s
    // later, which then announces the colouring.
    hairStep = Step::Colour;
    curlerButton->setZ(kRacked);
    curlerButton->run(sequence(moveTo(0.2f, curlerHome()), flip(false)));
    Happy();
    Stn_phase6->setVisible(true);
    once(&Phase_6_Hair_Color::First_Tool_Out, 0.5f);
    praise();
}

void Phase_6_Hair_Color::First_Tool_Out() {
    for (Sprite* tool : {combButton, scissorButton, straightenerButton, curlerButton}) {
        const Point at = tool->position();
        // Tools leave by the nearer side: x below the centre goes to -250, the rest to 1300, at
        // unchanged height.
        tool->run(moveTo(0.2f, {at.x < kCentre.x ? -250.0f : 1300.0f, at.y}, Ease::BackIn));
    }
    once(&Phase_6_Hair_Color::Second_Tool_Come, 0.3f);
}

void Phase_6_Hair_Color::Second_Tool_Come() {
    const auto bringIn = [](Node* node, Point to) { node->run(moveTo(0.2f, to, Ease::BackOut)); };
    bringIn(brushButton, brushHome());
    bringIn(bottleButton, leftEdge({76, 351}));
    bringIn(bowButton, rightEdge({952, 479}));
    bringIn(shelf, rightEdge({852, 110}));
    // The three layers go to one common point so that they line up as a single glass.
    for (Sprite* glass : Sprites{backGlass, glassFill, frontGlass}) bringIn(glass, rightEdge({856, 170}));
    Hint_Phase6[0]->BlinkHint(leftEdge({148, 313}), 0.3f, kEndlessly);
    run(sequence(wait(0.1f), QeltSoundAction("panel entry effect.mp3", 0.42f)));
}
