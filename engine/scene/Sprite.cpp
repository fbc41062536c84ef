/*
 * Shows a texture as a node whose size always follows the texture's, drawn with the node's own
 * colour and opacity.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite(const std::string& picture) : Sprite(textures().get(picture)) { picture_ = picture; }

Sprite::Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) { setSize(texture_->size()); }

void Sprite::setPicture(const std::string& picture) {
    if (picture == picture_) return;
    picture_ = picture;
    texture_ = textures().get(picture);
    setSize(texture_->size());
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget) const {
    // Maps x to width minus x, so in a picture 100 wide 10 becomes 90. It applies before the
    // node's own transform, leaving box and children alone.
    const Transform mirror{{-1, 0}, {0, 1}, {size().width, 0}};
    renderer.draw(texture_, shownPart(), flipped_ ? toTarget * mirror : toTarget,
                  {colour(), opacity(), blend_, material_ ? &*material_ : nullptr});
}

}  // namespace engine
