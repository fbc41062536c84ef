#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

class Shader;

enum class Blend {
    Over,   ///< Laid over what is there.
    Erase,  ///< Blend factors zero and zero: the picture's whole rectangle turns transparent.
};

/// A number never handed out before. It stands for one state of a picture or a material, so that a frame can tell
/// whether anything that it shows has changed.
inline std::uint64_t newStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

/// A shader of one's own, and what to tell it before each draw.
struct Material {
    const Shader* shader = nullptr;
    std::function<void(const Shader&)> setUniforms;
    /// Renewed by whoever changes what setUniforms tells the shader.
    std::uint64_t stamp = newStamp();
};

/// How a texture is put on.
struct Paint {
    Colour tint;
    int opacity = kOpaque;
    Blend blend = Blend::Over;
    const Material* material = nullptr;
};

}  // namespace engine
