#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// One texture for each picture file. Whoever holds a texture keeps it when the cache lets go.
class TextureCache {
public:
    /// The texture of a picture among the assets.
    std::shared_ptr<Texture> get(const std::string& picture);
    /// Lets go of the textures that nobody else holds.
    void dropUnused();
    void clear() { textures_.clear(); }
    /// How many pictures it holds now.
    std::size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

/// The running engine's texture cache.
TextureCache& textures();

}  // namespace engine
