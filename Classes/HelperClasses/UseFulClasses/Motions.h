#pragma once

// Small motions that several screens share.

#include "Classes/Vocabulary.h"

/// A button's answer to a tap: to one scale and back to another, each in the given time.
Action pulse(float seconds, Scale pressed, Scale rest = 1);
/// Rocks for ever, to the left first.
Action wiggle(float degrees, float secondsEachWay = 0.5f);
/// Ends a wiggle, or whatever else the node does, and stands it upright.
void stopWiggling(Node& node);
/// Turns for ever.
Action spin(float secondsPerTurn);
/// How the tools of the back spa and the salon make their entrance: off to one side, a pause, and back.
Action stepAsideAndReturn(bool toLeft, float delay);
/// Foam swells and shrinks for ever, at a pace of its own.
Action froth(float swollen, float shrunk);

/// The pace of a dripping drop, in seconds.
struct DripPace {
    float fall;
    float fade;
    float pause;  ///< While it is faded out.
    float climb;  ///< Back home, unseen.
};
/// The drop slips down a little from its home, fades, and comes back, for ever.
Action drip(Point home, DripPace pace);
/// The pace of drop number n (from 1) of the face spa or the back spa: each has a rhythm of its own.
DripPace spaDripPace(int n);
