#include "engine/core/FrameClock.h"

#include <cstdint>

namespace engine {
namespace {

using Ticks = FrameClock::Time::duration;

constexpr Ticks kFrame = std::chrono::nanoseconds{1'000'000'000 / kFramesPerSecond};
constexpr int kLongestCatchUp = 6;

// How far the later time lies after the earlier, in unsigned ticks, which cannot overflow over the whole range.
std::uint64_t ticksAfter(FrameClock::Time earlier, FrameClock::Time later) {
    return static_cast<std::uint64_t>(later.time_since_epoch().count()) -
           static_cast<std::uint64_t>(earlier.time_since_epoch().count());
}

// The time so many frames after, or the last time there is.
FrameClock::Time framesAfter(FrameClock::Time time, int frames) {
    const Ticks step = kFrame * frames;
    return time > FrameClock::Time::max() - step ? FrameClock::Time::max() : time + step;
}

}  // namespace

bool FrameClock::stalled(Time now) const {
    if (!next_ || now < last_) return true;
    return now > *next_ && ticksAfter(*next_, now) > static_cast<std::uint64_t>((kFrame * kLongestCatchUp).count());
}

int FrameClock::framesDue(Time now) {
    if (stalled(now)) next_ = now;
    last_ = now;
    if (now < *next_) return 0;
    // At most kLongestCatchUp frames lie between them, and at the end of the range there is one frame a call.
    const int frames = 1 + static_cast<int>(ticksAfter(*next_, now) / static_cast<std::uint64_t>(kFrame.count()));
    next_ = framesAfter(*next_, frames);
    return frames;
}

}  // namespace engine
