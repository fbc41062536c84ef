#pragma once

#include "engine/render/Image.h"

namespace engine {

/// Where a picture is not transparent, in its own units (y up). Nothing else of it is worth drawing.
struct Ink {
    Rect bounds;                ///< With a pixel to spare, so that smoothing has something to fade into.
    std::vector<Rect> patches;  ///< A closer fit, for a large picture that is mostly empty. May be none.
    Rect solid;                 ///< A large area of it in which every pixel is opaque. May be empty.
};

Ink findInk(const Image& image);

}  // namespace engine
