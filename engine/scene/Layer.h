#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A see-through node the size of the design space: placed by its lower left corner, scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of everything on screen.
class Scene : public Layer {};

/// A new scene with one new layer in it.
template <class Content>
std::unique_ptr<Scene> sceneWith() {
    auto scene = std::make_unique<Scene>();
    scene->add<Content>();
    return scene;
}

}  // namespace engine
