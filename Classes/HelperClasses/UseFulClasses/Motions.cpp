/*
 * Composes motions from the engine's basic actions and returns them for the caller to run; only
 * stopWiggling() acts on a node itself.
 */
#include "Classes/HelperClasses/UseFulClasses/Motions.h"

Action pulse(float seconds, Scale pressed, Scale rest) {
    return sequence(scaleTo(seconds, pressed), scaleTo(seconds, rest));
}

Action wiggle(float degrees, float secondsEachWay) {
    return forever(sequence(rotateTo(secondsEachWay, -degrees), rotateTo(secondsEachWay, degrees)));
}

void stopWiggling(Node& node) {
    node.stopActions();
    node.setRotation(0);
}

Action spin(float secondsPerTurn) { return forever(rotateBy(secondsPerTurn, 360)); }

Action stepAsideAndReturn(bool toLeft, float delay) {
    const Point aside{toLeft ? -400.0f : 400.0f, 0};
    return sequence(moveBy(0.4f, aside), wait(delay), moveBy(0.1f, aside * -1));
}

Action froth(float swollen, float shrunk) {
    // Drawn once a call, so a patch of foam keeps its rhythm from round to round.
    const float swelling = randomBetween(0.5f, 0.8f);
    const float shrinking = randomBetween(0.5f, 0.8f);
    return forever(sequence(scaleTo(swelling, swollen), scaleTo(shrinking, shrunk)));
}

Action drip(Point home, DripPace pace) {
    // Both moves aim at fixed points, so the drop does not drift over many rounds.
    return forever(sequence(moveTo(pace.fall, home - Point{0, 10}), fadeOut(pace.fade), wait(pace.pause),
                            moveTo(pace.climb, home), fadeIn(pace.fade)));
}

DripPace spaDripPace(int n) {
    const float tenths = 0.1f * static_cast<float>(n);
    // Drop 3 pauses 0.15 seconds and jumps home; drop 4 pauses 0.4 and climbs for 0.4.
    return n % 2 == 1 ? DripPace{1, 0.1f, tenths / 2, 0} : DripPace{1, 0.1f, tenths, tenths};
}
