#include "engine/scene/Stage.h"

#include "engine/render/TextureCache.h"

namespace engine {

void Stage::step() {
    if (paused_) return;
    Schedule::beginFrame();
    if (Scene* scene = liveScene()) advance(*scene);
    if (next_) {
        running_ = std::move(next_);
        textures().dropUnused();  // The new scene already holds whatever it shares with the old one.
    }
}

void Stage::advance(Scene& scene) {
    const std::vector<Node*> nodes = scene.backToFront();
    for (Node* node : nodes) {
        if (!next_) node->schedule_.runActions();
    }
    for (Node* node : nodes) {
        if (next_ || node->removed()) continue;
        node->advance();
        node->schedule_.fireTimers(*node);
    }
    scene.destroyRemoved();
}

}  // namespace engine
