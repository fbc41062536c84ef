#include "engine/scene/Stage.h"

#include <malloc.h>

#include <utility>

#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Software GL keeps textures on the heap, and glibc would sit on the holes that they leave.
void returnSpareMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

void Stage::step() {
    if (paused_) return;
    Schedule::beginFrame();
    if (Scene* scene = liveScene()) advance(*scene);
    if (next_) {
        running_ = std::move(next_);
        textures().dropUnused();  // The new scene already holds whatever it shares with the old one.
        justChanged_ = true;
    } else if (std::exchange(justChanged_, false)) {
        returnSpareMemory();  // Only now: loading the new scene into the old one's memory is twice as quick.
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
