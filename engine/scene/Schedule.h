#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// The timers and running actions of one node. Any callback may change them while they are being run.
class Schedule {
public:
    using Callback = void (Node::*)();

    /// Starts a new frame for every schedule. What is set during a frame first runs in the next one.
    static void beginFrame();

    void add(Performance performance);
    void stopActions();
    bool hasActions() const;
    void runActions();

    /// Does nothing if the callback already has a timer. With no interval the timer fires once.
    void arm(Callback callback, float delay, std::optional<float> interval);
    void cancel(Callback callback);
    void cancelAll() { timers_.clear(); }
    void fireTimers(Node& node);

private:
    struct Running {
        Performance performance;
        std::int64_t since;
        Playhead playhead;
    };
    struct Timer {
        Callback callback;
        std::int64_t due;
        std::int64_t interval;  // In frames; 0 for a timer that fires once.
    };

    std::list<Running> actions_;  // A list, so that one stays put while its callback adds another.
    std::vector<Timer> timers_;
};

}  // namespace engine
