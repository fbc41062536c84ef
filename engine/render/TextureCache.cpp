/*
 * Keeps one shared texture per picture name, made when first asked for. Foreseen textures are held
 * by whoever keeps the list; the cache has only weak references to such lists, so it never
 * prolongs their lives.
 */
#include "engine/render/TextureCache.h"

#include "engine/storage/Files.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(const std::string& picture) {
    std::shared_ptr<Texture>& texture = textures_[picture];
    if (!texture) texture = std::make_shared<Texture>(assetPath(picture));
    return texture;
}

TextureCache::Foreseen TextureCache::foresee(const std::vector<std::string>& pictures) {
    std::vector<std::shared_ptr<Texture>> held;
    held.reserve(pictures.size());
    for (const std::string& picture : pictures) held.push_back(get(picture));
    auto foreseen = std::make_shared<const std::vector<std::shared_ptr<Texture>>>(std::move(held));
    foreseen_.push_back(foreseen);
    return foreseen;
}

// Whatever let its textures go is forgotten here, so that the list stays as short as what is running.
std::vector<Texture*> TextureCache::foreseenUndecoded() {
    std::erase_if(foreseen_, [](const auto& kept) { return kept.expired(); });
    std::vector<Texture*> found;
    for (const auto& kept : foreseen_) {
        for (const std::shared_ptr<Texture>& texture : *kept.lock()) {
            // A texture in two kept lists is found twice.
            if (texture->awaitsFile()) found.push_back(texture.get());
        }
    }
    return found;
}

void TextureCache::dropUnused() {
    // A count of one is the map's own hold. Textures in a kept foreseen list count higher, so they
    // stay.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
