#pragma once

namespace engine {

/// How an action's progress is spread over its time.
enum class Ease {
    Linear,
    BackIn,      ///< Winds up a little before it goes.
    BackOut,     ///< Overshoots a little and settles.
    BounceIn,    ///< Hops higher and higher, then goes.
    BounceOut,   ///< Arrives like a dropped ball.
    ElasticOut,  ///< Arrives on a spring, with one slow swing.
};

/// The progress after a share t (0 to 1) of the time.
float eased(Ease ease, float t);

}  // namespace engine
