#pragma once

#include <string>

#include "engine/render/Paint.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// A picture in a scene, placed by its centre unless the anchor is moved.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture);

    /// Swaps the picture; the box becomes the new picture's.
    void setPicture(const std::string& picture);
    const std::string& picture() const { return picture_; }
    /// Mirrors the picture left to right; its box and its children stay as they are.
    void setFlipped(bool flipped) { flipped_ = flipped; }
    bool flipped() const { return flipped_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    explicit Sprite(std::shared_ptr<Texture> texture);
    /// Draws with another shader from now on.
    void setMaterial(Material material) { material_ = std::move(material); }
    /// Says that what the material tells its shader has changed.
    void materialChanged() {
        if (material_) material_->stamp = newStamp();
    }
    void draw(Renderer& renderer, const Transform& toTarget) const override;
    /// The part of the picture that is drawn.
    virtual Rect shownPart() const { return Rect::of(size()); }

private:
    std::string picture_;
    std::shared_ptr<Texture> texture_;
    std::optional<Material> material_;
    Blend blend_ = Blend::Over;
    bool flipped_ = false;
};

}  // namespace engine
