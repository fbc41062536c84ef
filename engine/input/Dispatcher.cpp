/*
 * Passes touches and released keys to the nodes of a scene, from front to back. A touch that
 * begins is offered to node after node until one consumes it, and the serial numbers of those that
 * took it are kept under its finger. Later phases reach only nodes with a number on that list, and
 * the record goes once the finger lifts or is cancelled.
 */
#include "engine/input/Dispatcher.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

std::vector<Node*> frontToBack(Node& scene) {
    std::vector<Node*> nodes = scene.backToFront();
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

}  // namespace

void Dispatcher::touch(Node* scene, TouchPhase phase, const Touch& touch) {
    // A finger whose end never came would otherwise hand its old claims to the new touch.
    if (phase == TouchPhase::Began) fingers_.erase(touch.finger);
    Finger& finger = fingers_[touch.finger];
    if (phase != TouchPhase::Cancelled) finger.last = touch.location;
    if (enabled_ && scene != nullptr) {
        if (phase == TouchPhase::Began) {
            offer(*scene, touch);
        } else {
            follow(*scene, phase, {touch.finger, finger.last});
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) fingers_.erase(touch.finger);
}

void Dispatcher::offer(Node& scene, const Touch& touch) {
    for (Node* node : frontToBack(scene)) {
        // The list was made before any handler ran, so a node in front may have had this one
        // removed since.
        const TouchReply reply = node->removed() ? TouchReply::Ignored : node->onTouchBegan(touch);
        if (reply != TouchReply::Ignored) fingers_[touch.finger].claims.push_back(node->serial());
        if (reply == TouchReply::Consumed) return;
    }
}

void Dispatcher::follow(Node& scene, TouchPhase phase, const Touch& touch) {
    const std::vector<std::uint64_t>& claims = fingers_[touch.finger].claims;
    for (Node* node : frontToBack(scene)) {
        if (node->removed() || std::find(claims.begin(), claims.end(), node->serial()) == claims.end()) continue;
        if (phase == TouchPhase::Moved) node->onTouchMoved(touch);
        if (phase == TouchPhase::Ended) node->onTouchEnded(touch);
        if (phase == TouchPhase::Cancelled) node->onTouchCancelled(touch);
    }
}

void Dispatcher::keyReleased(Node* scene, int key) const {
    if (!enabled_ || scene == nullptr) return;
    for (Node* node : frontToBack(*scene)) {
        if (!node->removed()) node->onKeyReleased(key);
    }
}

}  // namespace engine
