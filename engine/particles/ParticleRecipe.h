#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

/// What a particle system's property list says; each member is the entry of that name.
struct ParticleRecipe {
    /// One number, or an array of two for each particle to pick between.
    struct Spread {
        float low = 0;
        float high = 0;

        float pick() const;
    };

    std::vector<std::shared_ptr<Texture>> pictures;  ///< An array of file names.
    std::vector<Colour> colours;                     ///< An array of tints such as "ff80c0"; white if there is none.
    float duration = 0;                              ///< Seconds of emitting; negative for no end.
    float perSecond = 0;
    float gravity = 0;  ///< Units a second, each second, downward.
    float drag = 0;     ///< The share of its speed that a particle loses in a second.
    float growth = 0;   ///< Its size at the end, as a multiple of its size at the start.
    Spread x;           ///< Where it starts.
    Spread y;
    Spread direction;  ///< Degrees anticlockwise from the right.
    Spread speed;
    Spread life;
    Spread size;  ///< Its width.
    Spread rotation;
    Spread spin;

    /// A missing or damaged file is logged, and gives a recipe for nothing.
    static ParticleRecipe load(const std::string& file);
};

}  // namespace engine
