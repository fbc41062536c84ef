#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Hands touches and keys to the nodes of a scene, the front-most first.
class Dispatcher {
public:
    /// While input is off every event is dropped, but a finger that lifts is still forgotten.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    /// With no scene, the event is dropped in the same way. A cancelled touch reaches those that heard it begin at
    /// the last point the finger was seen, wherever the cancel says it is.
    void touch(Node* scene, TouchPhase phase, const Touch& touch);
    void keyReleased(Node* scene, int key) const;

private:
    struct Finger {
        std::vector<std::uint64_t> claims;  // Serial numbers, since a node may go in mid-touch.
        Point last;
    };

    void offer(Node& scene, const Touch& touch);
    void follow(Node& scene, TouchPhase phase, const Touch& touch);

    bool enabled_ = true;
    std::map<int, Finger> fingers_;
};

}  // namespace engine
