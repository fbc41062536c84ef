/*
 * Runs one node's actions and timers against a frame count that all schedules share. Delays become
 * whole frames when a timer is armed, and anything added during a frame waits at least until the
 * next.
 */
#include "engine/scene/Schedule.h"

#include "engine/core/FrameClock.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::int64_t currentFrame = 0;

std::int64_t framesIn(float seconds) {
    constexpr float kSlack = 0.001f;  // 0.1f is a hair more than six frames.
    // Never less than one frame. At sixty frames a second, 0.11 seconds is 6.6 frames and becomes
    // 7; a delay of 0 becomes 1.
    return std::max<std::int64_t>(1, std::llround(std::ceil(seconds * kFramesPerSecond - kSlack)));
}

}  // namespace

void Schedule::beginFrame() { ++currentFrame; }

void Schedule::add(Performance performance) { actions_.push_back({std::move(performance), currentFrame, {}}); }

void Schedule::stopActions() {
    // Only marked here, since runActions() may be walking the list; it drops them after its loop.
    for (Running& action : actions_) action.playhead.stopped = true;
}

bool Schedule::hasActions() const {
    return std::any_of(actions_.begin(), actions_.end(), [](const Running& each) { return !each.playhead.stopped; });
}

void Schedule::runActions() {
    for (Running& action : actions_) {
        // An action added by another one's callback joins the end of this list, so this loop still
        // reaches it and must pass it over.
        if (action.playhead.stopped || action.since == currentFrame) continue;
        action.playhead.seconds = 1.0 / kFramesPerSecond;
        if (action.performance(action.playhead)) action.playhead.stopped = true;
    }
    actions_.remove_if([](const Running& action) { return action.playhead.stopped; });
}

void Schedule::arm(Callback callback, float delay, std::optional<float> interval) {
    if (std::any_of(timers_.begin(), timers_.end(), [&](const Timer& each) { return each.callback == callback; })) {
        return;
    }
    timers_.push_back({callback, currentFrame + framesIn(delay), interval ? framesIn(*interval) : 0});
}

void Schedule::cancel(Callback callback) {
    std::erase_if(timers_, [&](const Timer& timer) { return timer.callback == callback; });
}

// Looks afresh after each callback, which may have armed or cancelled any timer.
void Schedule::fireTimers(Node& node) {
    const auto isDue = [](const Timer& timer) { return timer.due <= currentFrame; };
    while (!node.removed()) {
        const auto timer = std::find_if(timers_.begin(), timers_.end(), isDue);
        if (timer == timers_.end()) return;
        const Callback callback = timer->callback;
        // Settled before the call, which may change the timers and leave this iterator invalid.
        // The next deadline counts from now, so missed rounds are not made up: interval 6, fired
        // in frame 25, is due in 31.
        timer->due = currentFrame + timer->interval;
        if (timer->interval == 0) timers_.erase(timer);
        (node.*callback)();
    }
}

}  // namespace engine
