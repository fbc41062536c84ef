#pragma once

#include <functional>

namespace engine {

class Node;

/// The time that a running action may still spend in this frame.
struct Playhead {
    double seconds = 0;
    bool stopped = false;  ///< The node's actions were stopped: go no further.
};

/// An action under way. It spends time from the playhead, and answers true once it has finished.
using Performance = std::function<bool(Playhead&)>;

/// Something a node can do over time. It is a value: copy it, keep it, and run it on any number of nodes.
struct Action {
    std::function<Performance(Node&)> begin;
};

}  // namespace engine
