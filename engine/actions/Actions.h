#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Geometry.h"

namespace engine {

// Over time. Each starts from what the node is like when its turn comes.

Action wait(float seconds);
Action moveTo(float seconds, Point target, Ease ease = Ease::Linear);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Point offset);
/// One hop on the spot.
Action jump(float seconds, float height);
Action scaleTo(float seconds, Scale target, Ease ease = Ease::Linear);
/// Turns to an angle the short way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
inline Action fadeIn(float seconds) { return fadeTo(seconds, kOpaque); }
inline Action fadeOut(float seconds) { return fadeTo(seconds, 0); }
/// Shows pictures one after another on a sprite; the last one stays. All of them are decoded side by side in the next
/// frame after it is made, and again after a new context, while the action is kept or runs.
Action animate(const std::vector<std::string>& pictures, float secondsEach);
/// Any other change: `begin` looks at the node, and returns what to do with the progress (0 to 1) at each frame.
Action tween(float seconds, std::function<std::function<void(float)>(Node&)> begin, Ease ease = Ease::Linear);

// At once.

Action place(Point position);
Action show();
Action hide();
/// Mirrors a sprite's picture, or turns it back.
Action flip(bool flipped);
Action call(std::function<void()> callback);
template <class Object, class Owner>
Action call(Object* object, void (Owner::*method)()) {
    return call([object, method] { (object->*method)(); });
}

// Made of others.

/// One after another, with no time lost between them.
Action sequence(std::vector<Action> steps);
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
/// All at the same time, until the longest ends.
Action together(std::vector<Action> parts);
template <class... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}
/// A negative count never runs out.
Action repeat(int times, Action action);
inline Action forever(Action action) { return repeat(-1, std::move(action)); }

}  // namespace engine
