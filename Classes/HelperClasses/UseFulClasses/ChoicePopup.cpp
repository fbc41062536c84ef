/*
 * Runs a popup from its opening bounce to its last step, with a wait on the dimmer as the lock
 * against taps. A tap on the close button or a bottle hides the hint, renews that lock and shrinks
 * the popup, and the subclass's hook follows when the shrinking ends.
 */
#include "Classes/HelperClasses/UseFulClasses/ChoicePopup.h"

#include "Classes/HelperClasses/UseFulClasses/CustomActions.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"

ChoicePopup::ChoicePopup(const Look& look)
    : hintLayer(&add<HintAnimation>(1000)),
      dimmer(createSprite(*this, {.file = "PopUp_Bg.png", .at = kCentre, .scale = 1.2f})) {
    createSprite(*this, look.panel);
    closeButton = createSprite(*this, "Paint_Close.png", look.closeAt);
    for (int n = 1; const Point place : look.bottlePlaces) {
        bottles.push_back(createSprite(*this, numbered(look.bottles, n++), place));
    }
    dimmer->run(wait(look.deafFor));
    hintLayer->BlinkHint(look.hintAt, look.hintDelay, kEndlessly);
    setScale(0);
    run(sequence(wait(0.1f), scaleTo(1, 1, Ease::BounceOut)));
    hidePromotion();
}

void ChoicePopup::dismiss() { shut(*closeButton, &ChoicePopup::Close_PopUp); }

void ChoicePopup::touchBegan() {
    if (dimmer->busy()) return;
    if (touches(*closeButton)) {
        acceptTap();
        dismiss();
    }
    // Bottles count from 1 for choose() but from 0 in the vector: the second is bottles[1] and
    // reports 2.
    for (int n = 1; n <= std::ssize(bottles); ++n) {
        if (!touches(*bottles[n - 1])) continue;
        acceptTap();
        choose(n);
        logNote("Selected Drop==%d", n);
        shut(*bottles[n - 1], &ChoicePopup::Remove_PopUp);
    }
}

void ChoicePopup::touchEnded() { logNote("Vec2(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y); }

void ChoicePopup::acceptTap() {
    hintLayer->HideHint();
    play("tap button.mp3");
    beginClosing();
}

void ChoicePopup::beginClosing() {
    // Outlasts the 1.5 seconds that shut() takes, so no second tap lands on a shrinking popup.
    dimmer->run(wait(2));
    // The sound ends at 1.37 seconds, before the last step at 1.5 can remove the popup and its
    // actions.
    run(sequence(wait(0.8f), QeltSoundAction("pop up close.mp3", 0.57f)));
}

// Of several closings, the first to end removes the popup, and the others with it.
void ChoicePopup::shut(Sprite& tapped, void (ChoicePopup::*lastStep)()) {
    tapped.run(pulse(0.2f, 0.9f));
    run(sequence(wait(0.5f), scaleTo(1, 0, Ease::BounceIn), call(this, lastStep)));
}

void ChoicePopup::leave() {
    play("PopUp Window Exit.mp3");
    removeFromParent();
}
