#pragma once

#include <memory>

#include "engine/render/Paint.h"
#include "engine/render/Texture.h"

namespace engine {

/// Gathers the pictures of one pass, leaving out what cannot be seen, and then draws them in as few calls as it can.
class Renderer {
public:
    /// A pass over a space of this size.
    explicit Renderer(Size space) : space_(Rect::of(space)) {}

    /// Adds a part of a texture, given in the picture's own units.
    void draw(const std::shared_ptr<Texture>& texture, const Rect& part, const Transform& toTarget, const Paint& paint);

    /// Replaces what the window shows, stretching the space over its pixels.
    void finishOnWindow(Size pixels);
    /// Adds to what a texture holds.
    void finishOn(Texture& texture);

private:
    struct Vertex {
        Point position;
        Point textureCoordinates;
        Pixel colour;
    };
    enum class Mode { Replace, Over, Erase };
    struct Batch {
        std::shared_ptr<Texture> texture;
        Mode mode;
        const Material* material;
        int firstVertex;
        int vertexCount;
    };

    void joinBatch(const std::shared_ptr<Texture>& texture, Mode mode, const Material* material);
    void addQuad(const Rect& part, const Transform& toTarget, Pixel colour);
    void submit(Size pixels, bool topRowFirst);
    static void drawBatch(const Batch& batch);

    Rect space_;
    Rect inked_;
    bool covered_ = false;  // One opaque picture fills the whole space.
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

/// Returns when all that has been drawn is really done.
void awaitDrawing();
/// What the window shows.
Image readWindow(Size pixels);
/// What a texture that was drawn into holds.
Image readTexture(const Texture& texture);

}  // namespace engine
