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

Action drip(Point home, DripPace pace) {
    return forever(sequence(moveTo(pace.fall, home - Point{0, 10}), fadeOut(pace.fade), wait(pace.pause),
                            moveTo(pace.climb, home), fadeIn(pace.fade)));
}

DripPace spaDripPace(int n) {
    const float tenths = 0.1f * static_cast<float>(n);
    return n % 2 == 1 ? DripPace{1, 0.1f, tenths / 2, 0} : DripPace{1, 0.1f, tenths, tenths};
}
