/*
 * Gathers drawings in a texture that is made at the first paint and kept for later ones, until it
 * is cleared. Having no texture means being empty: draw then does nothing, and read returns a
 * blank image of the node's size.
 */
#include "engine/widgets/RenderTexture.h"

#include "engine/render/Renderer.h"

namespace engine {

void RenderTexture::paint(const std::function<void(Renderer&)>& painter) {
    Renderer renderer(size(), size());
    painter(renderer);
    leftOutUnplaced_.tell(renderer);  // A drawing may be painted every frame.
    if (!texture_) texture_ = std::make_shared<Texture>(size());
    renderer.finishOn(*texture_);
}

void RenderTexture::capture(const std::vector<const Node*>& nodes) {
    // One renderer takes all the nodes in the list's order, and they reach the texture together.
    paint([&](Renderer& renderer) {
        for (const Node* node : nodes) node->render(renderer);
    });
}

Image RenderTexture::read() const {
    if (texture_) return readTexture(*texture_);
    // Fractions of a pixel are cut off: 100.7 becomes 100.
    return Image::blank(static_cast<int>(size().width), static_cast<int>(size().height));
}

void RenderTexture::draw(Renderer& renderer, const Transform& toTarget) const {
    if (texture_) renderer.draw(texture_, Rect::of(size()), toTarget, {colour(), opacity()});
}

}  // namespace engine
