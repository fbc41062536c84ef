// The actions that are made of others.
#include <limits>
#include <memory>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

/// Performs `count` steps in turn, going round the list as often as that takes.
Action inTurn(std::vector<Action> list, std::uint64_t count) {
    return {[steps = std::make_shared<const std::vector<Action>>(std::move(list)), count](Node& node) -> Performance {
        return [steps, count, &node, done = std::uint64_t{0}, current = Performance{}](Playhead& playhead) mutable {
            for (; done < count; ++done) {
                if (playhead.stopped) return false;
                // Begun only when its turn comes, so it starts from the node as the step before
                // left it. With an empty list count is 0, and the remainder is never taken.
                if (!current) current = (*steps)[done % steps->size()].begin(node);
                // Unfinished, it goes on in the next frame; finished, it leaves its unspent
                // seconds to the next step.
                if (!current(playhead)) return false;
                current = nullptr;
            }
            return true;
        };
    }};
}

bool performAll(std::vector<Performance>& parts, Playhead& playhead) {
    const double available = playhead.seconds;
    double left = available;
    for (Performance& part : parts) {
        playhead.seconds = available;
        if (!playhead.stopped && part(playhead)) part = nullptr;
        // Each part gets the full time, and the least left over is passed on: if two parts leave
        // 0.010 and 0.004 of 0.016 seconds, 0.004 remains, as the longer one decides.
        left = std::min(left, playhead.seconds);
    }
    // Finished parts go only after the loop, which must not lose its place.
    std::erase(parts, nullptr);
    playhead.seconds = left;
    return parts.empty();
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    const std::uint64_t count = steps.size();
    return inTurn(std::move(steps), count);
}

// A count of 0 finishes at once, without beginning the action.
Action repeat(int times, Action action) {
    return inTurn({std::move(action)}, times < 0 ? std::numeric_limits<std::uint64_t>::max() : times);
}

Action together(std::vector<Action> parts) {
    return {[parts = std::move(parts)](Node& node) -> Performance {
        std::vector<Performance> running;
        running.reserve(parts.size());
        for (const Action& part : parts) running.push_back(part.begin(node));
        return [running = std::move(running)](Playhead& playhead) mutable { return performAll(running, playhead); };
    }};
}

}  // namespace engine
