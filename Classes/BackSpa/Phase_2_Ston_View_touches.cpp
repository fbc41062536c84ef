// Which step a touch goes to, and what the steps have in common.
#include "Classes/BackSpa/Phase_2_Ston_View.h"
#include "Classes/Menus/Navigation.h"

namespace {

bool popupOpen() { return isDrop_Popup || isClock_Popup; }

}  // namespace

void Phase_2_Ston_View::touchBegan() {
    // The first test covers an open popup and the second the opening three seconds of the screen.
    if (popupOpen() || background->busy()) return;
    logNote("Tool No is: %d", static_cast<int>(toolNumber));
    // A touch that comes soon after a failed try stops the sad face that touchEnded has scheduled.
    cancel(&Phase_2_Ston_View::Sad);
    // Between strokes of the spreading the tool still counts as held, so the new touch goes
    // straight on to touchMoved.
    if (toolInHand) return;
    if (toolNumber == Step::ChooseGel && touches(*bottleButton)) return tapBottleButton();
    if (toolNumber == Step::DropGel && touches(*gelBottle)) return pickUpBottle();
    if (toolNumber == Step::Spread && touches(*gelMask)) return startSpreading();
    if (toolNumber == Step::Shower && touches(*showerButton)) return pickUpShower();
    if (toolNumber == Step::Towel && touches(*towelButton)) return pickUpTowel();
    // The index is in range here, because placing the last stone moves the step on to Wait.
    if (toolNumber == Step::Stones && touches(*stoneButton)) return takeUp(*stones[stoneIndex - 1], *stoneButton);
}

void Phase_2_Ston_View::touchMoved() {
    if (popupOpen() || !toolInHand) return;
    switch (toolNumber) {
        case Step::DropGel: return dropGel();
        case Step::Spread: return spread();
        case Step::Shower: return moveShower();
        case Step::Towel: return dry();
        case Step::Stones: return carryStone();
        default: return;
    }
}

// Letting go during a step counts as giving up: the tool goes home, the kitten turns sad and the
// hint returns. A step that has just finished has already emptied the hand, so it leaves at the
// toolInHand check.
void Phase_2_Ston_View::touchEnded() {
    showerParticle->stop();
    face.coolVocalPlayed = false;
    if (popupOpen()) return;
    Stn_phase2->setVisible(true);
    toolSounds.stop();
    toolSounds.rearm();
    logNote("Vec2(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    if (!toolInHand) return;
    // The 0.2 seconds without touches match the time fadeHome needs, so a tool is not grabbed
    // again on its way back.
    TouchOff();
    once(&Phase_2_Ston_View::SetTouch, 0.2f);
    // Spreading may take many strokes, so lifting the finger keeps both the hand and the progress.
    if (toolNumber == Step::Spread) return;

    toolInHand = false;
    once(&Phase_2_Ston_View::Sad, 0);
    pointAtTool(2);
    if (toolNumber == Step::DropGel) putDownBottle();
    if (toolNumber == Step::Shower) putDownShower(kPutDown);
    if (toolNumber == Step::Shower) once(&Phase_2_Ston_View::EyeBLinkClose, 1);
    if (toolNumber == Step::Towel) putDownTowel(kPutDown);
    if (toolNumber == Step::Stones) putDownStone();
}

// Without the popup flag the key leaves for the map, and with the popup open it closes only that.
// In the short gap before the popup exists, the key does nothing.
void Phase_2_Ston_View::backKey() {
    if (!isDrop_Popup) {
        audio().stopAllEffects();
        openMap();
    } else if (DropPopUP != nullptr) {  // The flag is up half a second before the popup is.
        once(&Phase_2_Ston_View::SetTouch, 0.2f);
        DropPopUP->closeByBackKey();
    }
}

void Phase_2_Ston_View::takeUp(Sprite& tool) {
    once(&Phase_2_Ston_View::Normal, 0);
    Tap_SND();
    Hint_Phase2->HideHint();
    Stn_phase2->setVisible(false);
    toolInHand = true;
    tool.stopActions();  // It may still be on its way home.
    tool.setOpacity(kOpaque);
    follow(tool);
}

// The button vanishes while its tool is in the hand. Its actions are stopped first, as a fade left
// over from fadeHome would bring it back.
void Phase_2_Ston_View::takeUp(Sprite& tool, Sprite& button) {
    takeUp(tool);
    button.stopActions();
    button.setOpacity(0);
}

// The tool moves for 0.1 seconds and fades for 0.1, and the button fades in during that second
// half, so one replaces the other. Once invisible, the tool is parked out of the way.
void Phase_2_Ston_View::fadeHome(Sprite& tool, Point home, Sprite& button, int buttonOpacity) {
    tool.run(sequence(moveTo(0.1f, home), fadeOut(0.1f), place(kParked)));
    button.run(sequence(wait(0.1f), fadeTo(0.1f, buttonOpacity)));
}

// Emptying the hand here is what keeps touchEnded from treating the finished step as given up. The
// new step is set before pointAtTool, so the hint is for the next tool.
void Phase_2_Ston_View::finishStep(Step next, Point sparkleAt) {
    toolInHand = false;
    toolNumber = next;
    Plist_Phase2->ResetParticle(kToolDone, sparkleAt, 0.1f);
    pointAtTool(0.1f);
    Stn_phase2->setVisible(true);
    Happy();
}

// The spreading has its turning sign, and the stones their sliding hand.
void Phase_2_Ston_View::pointAtTool(float delay) {
    const auto pointAt = [&](Point at) { Hint_Phase2->BlinkHint(at, delay, kEndlessly); };
    switch (toolNumber) {
        case Step::ChooseGel: return pointAt(leftEdge({116, 404}));
        case Step::DropGel: return pointAt(leftEdge({130, 400}));
        case Step::Shower: return pointAt(rightEdge({947, 70}));
        case Step::Towel: return pointAt(leftEdge({135, 506}));
        default: return;
    }
}
