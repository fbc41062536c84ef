// Which step a touch goes to, and what the steps have in common.
#include "Classes/HairStyling/Phase_6_Hair_Color.h"

void Phase_6_Hair_Color::touchBegan() {
    // An open popup, a busy background or a tool already in the hand blocks new touches. The last
    // keeps a second finger from taking another tool.
    if (isColorBotttle_Popup || background->busy() || toolHeld) return;
    touchBows();
    // The panel waits at about x 1851 and stands at about 851 when in, so 1000 tells the two
    // apart. Once it is in, touches reach the bows alone.
    const bool bowPanelIsIn = bowPanel->position().x < 1000;
    if (!bowPanelIsIn) touchTools();
}

// The first match wins, so order matters where sprites overlap: the cover comes before the small
// bottle beneath it. While the brush is out its button has opacity 0, so a touch passes on to the
// brush itself.
void Phase_6_Hair_Color::touchTools() {
    if (offers(Step::Comb, *combButton)) return pickUpComb();
    if (offers(Step::Scissor, *scissorButton)) return pickUpScissor();
    if (offers(Step::Straightener, *straightenerButton)) return pickUpStraightener();
    if (offers(Step::Curler, *curlerButton)) return pickUpCurler();
    if (offers(Step::Colour, *bottleButton) && bottleButton->opacity() > kUsed) return tapColourBottle();
    if (offers(Step::Colour, *bottleCover)) return uncoverBottle();
    if (offers(Step::Colour, *smallBottle)) return pickUpSmallBottle();
    if (offers(Step::Brush, *brushButton)) return pickUpBrush();
    if (offers(Step::Brush, *dyeBrush) && brushDipped) return takeBrushAgain();
    if (offers(Step::Bows, *bowButton)) return tapBowTool();
}

/// A tool that cannot be seen (the scissors while their blades cut, say) cannot be taken.
bool Phase_6_Hair_Color::offers(Step step, const Sprite& tool) const {
    return hairStep == step && tool.visible() && tool.opacity() > 0 && touches(tool);
}

void Phase_6_Hair_Color::touchMoved() {
    if (isColorBotttle_Popup || !toolHeld) return;
    // Clears the sad face left by an earlier early release.
    Normal();
    switch (hairStep) {
        case Step::Comb: return Com_Tool();
        case Step::Scissor: return Scissor_Tool();
        case Step::Straightener: return Straitner_Tool();
        case Step::Curler: return Curl_Tool();
        case Step::Colour: return Color_Tool();
        case Step::Brush: return Brush_Tool();
        case Step::Bows: return;
    }
}

void Phase_6_Hair_Color::touchEnded() {
    Stn_phase6->setVisible(true);
    // Done for every lifted finger, even when no tool is held, so that no rubbing sound goes on.
    toolSounds.stop();
    toolSounds.rearm();
    logNote(" Bow_Thum_loaction[%d]=Point(POSX*%2.0f,POSY*%2.0f);", touchLogCounter++, touchPoint.x, touchPoint.y);
    // A tool that reached its goal has already cleared toolHeld, so what follows is for one let go
    // too soon.
    if (isColorBotttle_Popup || !toolHeld) return;
    toolHeld = false;
    TouchOff();
    for (HintAnimation* hints : Hint_Phase6) hints->HideArrowHint();
    // Touches stay off for 0.2 s, as long as the tool takes to slide home.
    once(&Phase_6_Hair_Color::SetTouch, 0.2f);
    once(&Phase_6_Hair_Color::Sad, 0);
    pointAtTool(3);
    putDownEarly();
}

void Phase_6_Hair_Color::backKey() {
    if (!isColorBotttle_Popup) return leaveForMap();
    // The back key closes an open popup first, with touches off for 1 s, and leaves the scene only
    // when there is none.
    TouchOff();
    once(&Phase_6_Hair_Color::SetTouch, 1);
    bottlepoppu->dismiss();
}

void Phase_6_Hair_Color::tapTool() {
    once(&Phase_6_Hair_Color::Normal, 0);
    Tap_SND();
    Hint_Phase6[0]->HideHint();
}

void Phase_6_Hair_Color::takeUp(Sprite& tool) {
    tapTool();
    Stn_phase6->setVisible(false);
    toolHeld = true;
    // Also drops the flip at the end of that slide, which would otherwise turn the tool in the
    // hand.
    tool.stopActions();  // It may still be on its way home.
    if (&tool != smallBottle) tool.setZ(kInHand);
}

void Phase_6_Hair_Color::pointArrowAt(Point at, Point offset, int hintLayer) {
    Hint_Phase6[hintLayer]->Arrow_hint1(at, 0.1f, 30, offset);
}

void Phase_6_Hair_Color::pointAtTool(float delay) {
    const std::array hints{leftEdge({105, 470}),  leftEdge({101, 320}), rightEdge({974, 450}), rightEdge({964, 303}),
                           rightEdge({990, 120}), leftEdge({129, 454}), rightEdge({960, 470})};
    // Steps are numbered from 1, so the array needs one entry per step, in the order of the enum.
    Hint_Phase6[0]->BlinkHint(hints[static_cast<int>(hairStep) - 1], delay, kEndlessly);
}

void Phase_6_Hair_Color::putDownEarly() {
    const auto rack = [](Sprite& tool, Point home, bool flipped) {
        tool.setZ(kRacked);
        tool.run(sequence(moveTo(0.2f, home), flip(flipped)));
    };
    hairFall->stop();
    // A half-made curl is dropped: the next try has to begin at marker A again, while the curls
    // already finished stay.
    curlStartReached = false;
    switch (hairStep) {
        case Step::Comb: return rack(*combButton, combHome(), false);
        case Step::Scissor: return rack(*scissorButton, scissorHome(), false);
        case Step::Straightener: return rack(*straightenerButton, straightenerHome(), false);
        case Step::Curler: return rack(*curlerButton, curlerHome(), true);
        case Step::Colour:
            smallBottle->setPicture(numbered("p6_sd_Object-%d.png", Selected_ColorBottle));
            return rack(*smallBottle, smallBottleHome(), false);
        case Step::Brush: return returnBrush(kLive);
        case Step::Bows: return;
    }
}

/// The tool has got where it should, and goes on by itself; input waits until it says so.
void Phase_6_Hair_Color::releaseAtGoal() {
    Hint_Phase6[0]->HideArrowHint();
    toolHeld = false;
    TouchOff();
}
