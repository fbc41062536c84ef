#include "engine/render/TextureCache.h"

#include "engine/storage/Files.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(const std::string& picture) {
    std::shared_ptr<Texture>& texture = textures_[picture];
    if (!texture) texture = std::make_shared<Texture>(assetPath(picture));
    return texture;
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
