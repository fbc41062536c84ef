#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int finger = 0;
    Point location;  ///< In the design space.
};

/// What a node makes of a touch that begins.
enum class TouchReply {
    Ignored,
    Claimed,   ///< It will hear of the touch's moves and end; so may nodes behind it.
    Consumed,  ///< As Claimed, and the nodes behind it never hear of the touch.
};

inline constexpr int kBackKey = 6;

}  // namespace engine
