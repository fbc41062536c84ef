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
    if (phase == TouchPhase::Began) claims_.erase(touch.finger);
    if (enabled_ && scene != nullptr) {
        if (phase == TouchPhase::Began) offer(*scene, touch);
        if (phase == TouchPhase::Moved || phase == TouchPhase::Ended) follow(*scene, phase, touch);
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) claims_.erase(touch.finger);
}

void Dispatcher::offer(Node& scene, const Touch& touch) {
    for (Node* node : frontToBack(scene)) {
        const TouchReply reply = node->removed() ? TouchReply::Ignored : node->onTouchBegan(touch);
        if (reply != TouchReply::Ignored) claims_[touch.finger].push_back(node->serial());
        if (reply == TouchReply::Consumed) return;
    }
}

void Dispatcher::follow(Node& scene, TouchPhase phase, const Touch& touch) {
    const std::vector<std::uint64_t>& claims = claims_[touch.finger];
    for (Node* node : frontToBack(scene)) {
        if (node->removed() || std::find(claims.begin(), claims.end(), node->serial()) == claims.end()) continue;
        if (phase == TouchPhase::Moved) {
            node->onTouchMoved(touch);
        } else {
            node->onTouchEnded(touch);
        }
    }
}

void Dispatcher::keyReleased(Node* scene, int key) const {
    if (!enabled_ || scene == nullptr) return;
    for (Node* node : frontToBack(*scene)) {
        if (!node->removed()) node->onKeyReleased(key);
    }
}

}  // namespace engine
