#pragma once

#include <memory>

#include "engine/render/Paint.h"
#include "engine/render/Texture.h"

namespace engine {

/// Gathers the pictures of one pass, leaving out what cannot be seen, and then draws them in as few calls as it can.
class Renderer {
public:
    /// One picture of a pass, as far as its pixels go.
    struct Mark {
        std::uint64_t texture = 0;   ///< The stamp of what it held; none when erasing.
        std::uint64_t material = 0;  ///< The stamp of the material's state; none without one.
        Rect part;
        Transform toPixels;
        Pixel colour;
        Blend blend;
        bool hidesOthers = false;  ///< What lies behind its solid part is left out.

        bool operator==(const Mark&) const = default;
    };
    /// All that a pass draws: two passes with equal sketches draw the same picture.
    struct Sketch {
        Size pixels;
        std::vector<Mark> marks;

        bool operator==(const Sketch&) const = default;
    };

    /// When the pictures that a pass meets are decoded.
    enum class Decoding {
        AsMet,    ///< One after another, as the pass meets them.
        HeldOff,  ///< A picture that awaits its file counts as empty while it is added, so that undecoded() finds
                  ///< what a frame meets before any of it is decoded. Finishing still decodes it.
    };

    /// A pass over a space of one size, which is stretched over a target of another.
    Renderer(Size space, Size pixels, Decoding decoding = Decoding::AsMet);

    /// Adds a part of a texture, given in the picture's own units. One whose place is not a finite number is left
    /// out, and leftOutUnplaced() says so: a pass logs nothing, since its owner knows how often to tell.
    void draw(const std::shared_ptr<Texture>& texture, const Rect& part, const Transform& toSpace, const Paint& paint);
    const Sketch& sketch() const { return sketch_; }
    /// Did it leave out a picture whose place is not a finite number?
    bool leftOutUnplaced() const { return leftOutUnplaced_; }
    /// The textures of what was added that still await their files, in the order that they were added.
    std::vector<Texture*> undecoded() const;

    /// Replaces what the window shows.
    void finishOnWindow();
    /// Replaces what the window shows within a box of its pixels, leaving the rest as it is.
    void finishOnWindow(const Rect& only);
    /// Adds to what a texture holds.
    void finishOn(Texture& texture);

private:
    struct Drawing {
        std::shared_ptr<Texture> texture;
        Paint paint;
        bool snapped;
        bool blended;
        Rect hides;  // In pixels; empty if it hides nothing worth leaving out.
    };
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

    const Ink& inkOf(Texture& texture) const;
    void gather();
    void addInk(const Quad& whole);
    void leaveOut(const Rect& hidden);
    void submit(bool topRowFirst, const Rect& only) const;
    static void takeUp(const Style& style);

    Decoding decoding_;
    Transform spaceToPixels_;
    Rect target_;
    Sketch sketch_;
    std::vector<Drawing> drawings_;  // One for each of the sketch's marks.
    Rect inked_;
    bool covered_ = false;  // One opaque picture fills the whole target.
    bool leftOutUnplaced_ = false;
    std::vector<Quad> quads_;
};

/// The box of pixels outside which two sketches of one size draw the same; none if that is most of the target, or
/// if they are not of one size.
std::optional<Rect> changedArea(const Renderer::Sketch& before, const Renderer::Sketch& after);

/// Tells the log of the pictures that pass after pass of one owner leaves out since their place is not a finite number:
/// once while they last, and again after a pass that left none out. A pass may be made every frame.
class LeftOutUnplacedLog {
public:
    /// Logs if this pass left one out and the one before did not.
    void tell(const Renderer& pass);

private:
    bool leftOut_ = false;  // By the pass before.
};

/// Returns when all that has been drawn is really done.
void awaitDrawing();
/// What the window shows.
Image readWindow(Size pixels);
/// What a texture that was drawn into holds.
Image readTexture(const Texture& texture);

}  // namespace engine
