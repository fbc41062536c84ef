/*
 * Keeps one set of hint sprites for its whole life and moves them in and out of view. Starting a
 * hint stops the sprite's old actions, places it and runs new ones; putting it away stops it,
 * moves it far off and makes it transparent.
 */
#include "Classes/HelperClasses/UseFulClasses/HintAnimation.h"

#include "Classes/HelperClasses/UseFulClasses/Staging.h"

namespace {

constexpr const char* kHand = "Pellucor Hand.png";
constexpr const char* kArrow = "Common_hint_Arrow.png";
constexpr float kHandScale = 0.5f;
constexpr Point kSlideShift{50, 0};
// Not kParked: a parked probe must not meet a hint that was put away.
constexpr Point kNeverShown{1000000, 1000000};
constexpr Point kPutAway{10000, 100000};
constexpr Point kAside{10000, 10000};

// One round takes 1.5 seconds with fades of 0.5 and 0.3, and 1.2 with 0.3 and 0.2.
Action blink(float fadingIn, float fadingOut) {
    return sequence(fadeIn(fadingIn), wait(0.5f), fadeOut(fadingOut), wait(0.2f));
}

// The sprite must already stand at the shifted start, since the first slide sets out from wherever
// it is. From x 100 to x 300, it travels from 150 to 350.
Action slides(float delay, Point from, Point to, int times, float seconds) {
    // Hidden before it is placed back at the start, so the return is not seen.
    const Action slide =
        sequence(moveTo(seconds, to + kSlideShift), hide(), place(from + kSlideShift), wait(0.2f), show());
    return sequence(wait(delay), fadeIn(0), repeat(times, slide));
}

// The actions stop first, or a running move or fade would undo the place and opacity set here.
void putAway(Sprite& sprite) {
    sprite.stopActions();
    sprite.setPosition(kPutAway);
    sprite.setOpacity(0);
}

}  // namespace

HintAnimation::HintAnimation()
    : hand(createSprite(*this, {.file = kHand, .at = kNeverShown, .scale = kHandScale, .opacity = 0})),
      ring(createSprite(*this, {.file = "Common_Indication_Round.png", .at = kNeverShown, .opacity = 0})),
      tapHand(createSprite(*this, {.file = kHand, .at = kAside, .anchor = {0, 1}, .hidden = true})),
      indicatorArrow(createSprite(*this, "Common_ArrowIndication.png", kAside, 20)),
      bounceArrow(
          createSprite(*this, {.file = kArrow, .at = kNeverShown, .scale = 0.6f, .rotation = 30, .opacity = 0})),
      slideArrow(
          createSprite(*this, {.file = kArrow, .at = kNeverShown, .scale = 0.6f, .rotation = -90, .opacity = 0})) {}

// Leaves scale, opacity and visibility alone, so each hint sets those it depends on.
void HintAnimation::restartHand(Point at) const {
    hand->stopActions();
    hand->setRotation(handRotation);
    hand->setPosition(at);
}

void HintAnimation::BlinkHint(Point at, int times) {
    restartHand(at);
    // A slide cut short between its hide() and show() leaves the hand invisible, and fading alone
    // would not bring it back.
    hand->run(show());
    hand->run(repeat(times, blink(0.5f, 0.3f)));
}

void HintAnimation::BlinkHint(Point at, float delay, int times) {
    // Keeps the hand out of sight during the delay, whatever opacity the last hint left.
    hand->setScale(0);
    restartHand(at);
    hand->run(show());
    hand->run(sequence(wait(delay), scaleTo(0, kHandScale), repeat(times, blink(0.3f, 0.2f))));
}

void HintAnimation::OneWayHintAnimation(float delay, Point from, Point to, int times, float seconds) {
    restartHand(from + kSlideShift);
    hand->setScale(kHandScale);  // A blink cut short in its delay leaves it at 0.
    // Reached only with a counted repeat; an endless slide goes on until another hint or
    // HideHint() stops it.
    hand->run(sequence(slides(delay, from, to, times, seconds), place(kAside)));
}

void HintAnimation::OneWayHintAnimationArrow(float delay, Point from, Point to, int times, float seconds) {
    slideArrow->stopActions();
    slideArrow->setPosition(from + kSlideShift);
    slideArrow->run(sequence(wait(delay), show()));
    slideArrow->run(slides(delay, from, to, times, seconds));
}

void HintAnimation::Arrow_hint1(Point at, float delay, float rotation, Point offset) {
    bounceArrow->stopActions();
    bounceArrow->setPosition(at + offset);
    bounceArrow->setRotation(rotation);
    bounceArrow->run(sequence(wait(delay), fadeIn(0)));
    // Runs beside the delayed fade-in, as an endless action would never let a later step of its
    // sequence begin.
    bounceArrow->run(forever(jump(0.5f, 5)));
}

void HintAnimation::HideHint() {
    putAway(*hand);
    putAway(*bounceArrow);
}

void HintAnimation::HideArrowHint() {
    putAway(*bounceArrow);
    putAway(*slideArrow);
}
