// Choosing a colour, pouring it into the glass, and painting it on.
#include "Classes/HairStyling/Phase_6_Hair_Color.h"
#include "Classes/HelperClasses/UseFulClasses/CustomActions.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"

namespace {

// Entry order follows the bottle numbers, which count from 1: bottle 3 takes {235, 123, 13}. The
// numbered bottle pictures must keep the same order.
constexpr std::array<Colour, 5> hairColourTable{
    {{228, 18, 22}, {251, 243, 13}, {235, 123, 13}, {95, 255, 10}, {98, 255, 229}}};
constexpr float kBrushTilt = -80;
constexpr int kPainted = 250;  // A part's opacity.

/// The flask empties as it pours, in four pictures while it lies tipped, and stands up again with a drop left. The
/// glass fills meanwhile, from 0.3 s to 1.3 s, and the flask turns back at 1.5 s.
Action drain(int colour) {
    constexpr int kPictures = 5;  // Of each flask.
    // Colour 3 starts at 5 * 2 + 1 = 11, so pictures 11 to 14 are shown while tipped and 15 is the
    // flask standing again.
    const int first = kPictures * (colour - 1) + 1;
    std::vector<std::string> tipped;
    for (int picture = first; picture < first + kPictures - 1; ++picture)
        tipped.push_back(numbered("p6_bottle_pour_%d.png", picture));
    // The 0.3 s wait and four pictures of 0.3 s end at 1.5 s, the moment Color_Animation turns the
    // flask back. Change one and the other must follow.
    return sequence(wait(0.3f), animate(tipped, 0.3f),
                    animate({numbered("p6_bottle_pour_%d.png", first + kPictures - 1)}, 0));
}

}  // namespace

void Phase_6_Hair_Color::tapColourBottle() {
    tapTool();
    bowButton->setOpacity(kUsed);
    bottleButton->run(pulse(0.2f, 0.9f));
    once(&Phase_6_Hair_Color::Open_ColorPopup, 0.5f);
}

void Phase_6_Hair_Color::Open_ColorPopup() {
    bottlepoppu = &add<Color_Bottle_Open>(300);
    bottlepoppu->setTag(500000);
}

// Selected_ColorBottle must be 1 to 5 here, since the table index is not checked. The hair parts
// are tinted while still at opacity 0; painting later raises nothing but their opacity.
void Phase_6_Hair_Color::Change_ColorBottle() {
    const Colour colour = hairColourTable[Selected_ColorBottle - 1];
    for (Sprite* part : hairColourParts) part->setColour(colour);
    for (Sprite* dye : Sprites{brushTip, pourPicture, glassFill}) dye->setColour(colour);
    // At kUsed the large bottle no longer passes the opacity test in touchTools, so touches go on
    // to the cover and the small bottle.
    bottleButton->setOpacity(kUsed);
    // Both lie at smallBottleHome, and touchTools asks the cover first, so the bottle cannot be
    // taken until uncoverBottle has hidden the cover.
    setAllVisible({bottleCover, smallBottle}, true);
    smallBottle->setPicture(numbered("p6_sd_Object-%d.png", Selected_ColorBottle));
    Plist_Phase6->ResetParticle(kToolDone, {956, 158}, 0.1f);
    Hint_Phase6[0]->BlinkHint(rightEdge({990, 140}), 0.3f, kEndlessly);
}

void Phase_6_Hair_Color::uncoverBottle() {
    tapTool();
    pointAtTool(0.3f);
    bottleCover->setVisible(false);
    play("add the ingrediants.mp3");
}

void Phase_6_Hair_Color::pickUpSmallBottle() {
    takeUp(*smallBottle);
    // The picture changes to the one used in the hand; putDownEarly changes it back if the bottle
    // is let go before it reaches the glass.
    smallBottle->setPicture(numbered("p6_bottle_color_%d.png", Selected_ColorBottle));
    follow(*smallBottle, {0, 20});
    pointArrowAt(glassTarget->position(), {20, 20});
}

void Phase_6_Hair_Color::Color_Tool() {
    follow(*smallBottle, {0, 60});
    if (!smallBottle->contains(glassTarget->position())) return;
    // Ends the drag first, or further moves would pull the flask away from the pouring position
    // set below.
    releaseAtGoal();
    Stn_phase6->setVisible(true);
    frontGlass->setZ(2);
    smallBottle->setPosition(rightEdge({884, 291}));
    smallBottle->run(sequence(rotateTo(0.2f, -100), call(this, &Phase_6_Hair_Color::Color_Animation)));
}

void Phase_6_Hair_Color::Color_Animation() {
    pourPicture->run(sequence(show(), animate(allNumbered("p6_Color_Animation_%d.png", 4), 0.1f), wait(1), hide()));
    // Two actions run on the flask side by side: this one turns and moves it, drain swaps its
    // pictures. SetTouch comes last, 1.8 s after the start, and gives input back.
    smallBottle->run(sequence(wait(1.5f), rotateTo(0.1f, 0), moveTo(0.1f, smallBottleHome()), moveTo(0.1f, {1250, 158}),
                              call(this, &Phase_6_Hair_Color::SetTouch)));
    smallBottle->run(drain(Selected_ColorBottle));
    brushButton->run(sequence(wait(1.5f), fadeTo(0, kLive)));
    glassFill->run(sequence(wait(0.3f), fill(1, 0, 100)));
    // Must come before pointAtTool, which picks its hint by hairStep. Touches are still off, so
    // the brush cannot be taken during the pouring.
    hairStep = Step::Brush;
    pointAtTool(1.6f);
    play("mixer pour.mp3");
}

// The button on the rack and the brush in the hand are separate sprites: the button goes to
// opacity 0 while dyeBrush follows the touch. Before the dip an arrow leads to the glass;
// afterwards the brush goes straight to the hair.
void Phase_6_Hair_Color::pickUpBrush() {
    takeBrushAgain();
    dyeBrush->setRotation(kBrushTilt);
    follow(*dyeBrush);
    if (!brushDipped) pointArrowAt(glassTarget->position(), {20, 20});
    stepVocalPlayed.say("apply the hair color .mp3");
}

void Phase_6_Hair_Color::takeBrushAgain() {
    takeUp(*dyeBrush);
    // returnBrush leaves delayed fades on both sprites. If the brush is caught on its way home,
    // they would otherwise bring the button back and hide the tip while the brush is in the hand.
    brushButton->stopActions();
    brushTip->stopActions();
    brushButton->setOpacity(0);
    setAllOpacities({dyeBrush, brushTip}, kOpaque);
}

void Phase_6_Hair_Color::Brush_Tool() {
    follow(*dyeBrush);
    // Painting is tested at this probe, held {160, -20} from the touch, and not at the brush's own
    // position.
    follow(*toolProbe, {160, -20});
    if (!brushDipped) {
        if (dyeBrush->contains(glassTarget->position())) dipBrush();
        return;
    }
    // One move may paint several overlapping parts. finishPainting clears toolHeld from inside
    // paintPart, which ends the loop.
    for (std::size_t part = 0; part < hairColourParts.size() && toolHeld; ++part) {
        if (hairColourParts[part]->opacity() < kPainted && hairColourParts[part]->contains(toolProbe->position()))
            paintPart(part);
    }
}

void Phase_6_Hair_Color::dipBrush() {
    releaseAtGoal();
    brushDipped = true;
    dyeBrush->setZ(kRacked);  // Inside the glass.
    glassFill->setZ(3);
    frontGlass->setZ(3);
    dyeBrush->setPosition(rightEdge({858, 400}));
    dyeBrush->setRotation(0);
    const Action stir = sequence(moveTo(0.5f, rightEdge({860, 300})), rotateTo(0.2f, 5), rotateTo(0.2f, 0));
    const Action lift =
        sequence(moveTo(0.5f, rightEdge({800, 400})), rotateTo(0.2f, kBrushTilt), QeltZorderLocal(kInHand));
    // Nothing holds the brush after the dip: it stays beside the glass, tilted, until touchTools
    // finds it under a touch and calls takeBrushAgain.
    dyeBrush->run(sequence(wait(0.2f), stir, lift, call(this, &Phase_6_Hair_Color::Bottle_Out),
                           call(this, &Phase_6_Hair_Color::SetTouch)));
    // The stir lasts until 0.2 + 0.5 + 0.2 + 0.2 = 1.1 s, so at 1 s the coloured tip appears while
    // the brush is still in the glass.
    brushTip->run(sequence(wait(1), show()));
    for (Sprite* line : hairColourLines) line->run(sequence(wait(1), fadeIn(0)));
    progressFrame->run(sequence(wait(2), moveTo(0.2f, barHome(), Ease::BackOut)));
    // The same bar served the combing and still holds its last value.
    progressFrame->progressBar.setPercent(0);
    Tap_SND();
}

void Phase_6_Hair_Color::Bottle_Out() {
    const auto takeOut = [](Node* node, Point to) { node->run(moveTo(0.2f, rightEdge(to), Ease::BackOut)); };
    glassFill->setPercent(0);
    takeOut(glassShadow, {1857, 121});
    takeOut(backGlass, {1856, 185});
    takeOut(glassFill, {1856, 183});
    takeOut(frontGlass, {1856, 185});
}

void Phase_6_Hair_Color::paintPart(std::size_t part) {
    Sprite& hair = *hairColourParts[part];
    ProgressBar& bar = progressFrame->progressBar;
    rub("color Use Brush.mp3");
    // A part starts at 0 and gains 5 a move, so it reaches kPainted on the 50th.
    hair.setOpacity(hair.opacity() + 5);
    // Fifty moves add 11, so nine full parts would give 99. The limit of 95 below is passed on the
    // 432nd move of 450, which spares the child the last few spots.
    bar.setPercent(bar.percent() + 0.22f);
    if (hair.opacity() >= kPainted) {
        ++paintedParts;
        // Above kPainted the part fails the test in Brush_Tool, so it is not counted twice.
        hair.setOpacity(kOpaque);
        hairColourLines[part]->setOpacity(0);
        Plist_Phase6->ResetParticle(kToolDone, hairPartPoints[part], 0.1f);
    }
    if (paintedParts == std::ssize(hairColourParts) || bar.percent() >= 95) finishPainting();
}

// The button reappears after 0.2 s, just as the brush arrives and vanishes. Its opacity tells the
// cases apart: kLive when the brush was put down early, kUsed when the painting is done.
void Phase_6_Hair_Color::returnBrush(int buttonOpacity) {
    dyeBrush->setZ(kRacked);
    dyeBrush->run(sequence(moveTo(0.2f, brushHome()), fadeOut(0)));
    brushTip->run(sequence(wait(0.2f), fadeOut(0)));
    brushButton->run(sequence(wait(0.2f), fadeTo(0, buttonOpacity)));
}

void Phase_6_Hair_Color::finishPainting() {
    // The bar can end the step before every part is done, so the remaining ones are filled in
    // here.
    setAllOpacities(hairColourParts, kOpaque);
    setAllOpacities(hairColourLines, 0);
    progressFrame->progressBar.setPercent(100);
    returnBrush(kUsed);
    slideBarOut();
    toolHeld = false;
    bowButton->setOpacity(kLive);
    Stn_phase6->setVisible(true);
    demoClass::setMultiTouchOn(true);
    beginStep(Step::Bows);
}

void Phase_6_Hair_Color::slideBarOut() {
    // The move is relative, so it takes the bar off screen only from barHome.
    progressFrame->run(moveTo(0.5f, progressFrame->position() - Point{800, 0}, Ease::BackIn));
}
