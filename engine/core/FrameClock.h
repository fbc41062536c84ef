#pragma once

#include <chrono>
#include <optional>

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// Turns real time into whole frames, so the game keeps its pace on any monitor.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// How many frames have fallen due since the last call. A long stall is not caught up on, and a time before the
    /// last one counts as a stall: a host's clock may start again from another base.
    int framesDue(Time now);
    /// When the next frame falls due: a host may sleep until then.
    Time nextFrame() const { return next_.value_or(Time{}); }
    /// Forgets the past: the next call starts with one frame.
    void restart() { next_.reset(); }

private:
    bool stalled(Time now) const;

    std::optional<Time> next_;
    Time last_;
};

}  // namespace engine
