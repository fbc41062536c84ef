#pragma once

#include <memory>

#include "engine/render/Paint.h"
#include "engine/render/Texture.h"

namespace engine {

/// Gathers the pictures of one pass, leaving out what cannot be seen, and then draws them in as few calls as it can.
class Renderer {
public:
    /// A pass over a space of one size, which is stretched over a target of another.
    Renderer(Size space, Size pixels);

    /// Adds a part of a texture, given in the picture's own units.
    void draw(const std::shared_ptr<Texture>& texture, const Rect& part, const Transform& toSpace, const Paint& paint);

    /// Replaces what the window shows.
    void finishOnWindow();
    /// Adds to what a texture holds.
    void finishOn(Texture& texture);

private:
    /// What the quads of one draw call have in common.
    struct Style {
        std::shared_ptr<Texture> texture;
        const Material* material = nullptr;
        bool blended = false;
        bool smoothed = false;

        bool operator==(const Style&) const = default;
    };
    struct Quad {
        Style style;
        Rect part;
        Transform toPixels;
        Pixel colour;
    };

    void addInk(const Quad& whole);
    void leaveOut(const Rect& hidden);
    void submit(bool topRowFirst) const;
    static void takeUp(const Style& style);

    Transform spaceToPixels_;
    Rect target_;
    Rect inked_;
    bool covered_ = false;  // One opaque picture fills the whole target.
    std::vector<Quad> quads_;
};

/// Returns when all that has been drawn is really done.
void awaitDrawing();
/// What the window shows.
Image readWindow(Size pixels);
/// What a texture that was drawn into holds.
Image readTexture(const Texture& texture);

}  // namespace engine
