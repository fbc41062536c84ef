#include "engine/core/FrameClock.h"

namespace engine {
namespace {

constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / kFramesPerSecond};
constexpr int kLongestCatchUp = 6;

}  // namespace

int FrameClock::framesDue(Time now) {
    if (!next_ || now - *next_ > kFrame * kLongestCatchUp) next_ = now;
    int frames = 0;
    for (; *next_ <= now; *next_ += kFrame) ++frames;
    return frames;
}

}  // namespace engine
