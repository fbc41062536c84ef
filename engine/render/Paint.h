#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

class Shader;

enum class Blend {
    Over,   ///< Laid over what is there.
    Erase,  ///< Blend factors zero and zero: the picture's whole rectangle turns transparent.
};

/// A shader of one's own, and what to tell it before each draw.
struct Material {
    const Shader* shader = nullptr;
    std::function<void(const Shader&)> setUniforms;
};

/// How a texture is put on.
struct Paint {
    Colour tint;
    int opacity = kOpaque;
    Blend blend = Blend::Over;
    const Material* material = nullptr;
};

}  // namespace engine
