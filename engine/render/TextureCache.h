#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// One texture for each picture file. Whoever holds a texture keeps it when the cache lets go.
class TextureCache {
public:
    /// Textures that something will show soon, held for as long as it keeps them.
    using Foreseen = std::shared_ptr<const std::vector<std::shared_ptr<Texture>>>;

    /// The texture of a picture among the assets.
    std::shared_ptr<Texture> get(const std::string& picture);
    /// The textures of pictures that will be shown soon. While they are kept, every frame decodes those that await
    /// their files with the pictures that it meets itself, so that none is decoded alone when it is first shown.
    Foreseen foresee(const std::vector<std::string>& pictures);
    /// Those textures still kept that await their files.
    std::vector<Texture*> foreseenUndecoded();
    /// Lets go of the textures that nobody else holds.
    void dropUnused();
    void clear() { textures_.clear(); }
    /// How many pictures it holds now.
    std::size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::vector<std::weak_ptr<const std::vector<std::shared_ptr<Texture>>>> foreseen_;
};

/// The running engine's texture cache.
TextureCache& textures();

}  // namespace engine
