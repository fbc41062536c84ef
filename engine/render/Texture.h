#pragma once

#include <functional>

#include "engine/render/Ink.h"
#include "engine/render/Paint.h"

namespace engine {

/// A picture on the graphics card. Only its inked part is kept there. Every texture can be made again in a new GL
/// context: from its file, from its recipe, or from what was kept of what had been drawn into it.
class Texture {
public:
    /// Gives a picture's pixels, the same each time.
    using Recipe = std::function<Image()>;

    /// Measured now, but decoded when first drawn. A missing or damaged file is logged and stays blank.
    explicit Texture(std::filesystem::path file);
    /// Made now, and made again when first drawn in a new context.
    explicit Texture(Recipe recipe);
    /// A transparent texture to draw into.
    explicit Texture(Size size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size size() const { return size_; }
    /// Decodes the file, or follows the recipe, if that is still to do.
    const Ink& ink();
    /// Is its file still to be decoded?
    bool awaitsFile() const { return undecoded_ && !recipe_; }
    /// Tells a texture that was drawn into where.
    void addInk(const Rect& area) { ink_.bounds = ink_.bounds.joined(area.grown(1).overlap(stored_)); }
    /// The GL texture coordinates of a point of the picture.
    Point coordinatesOf(Point point) const {
        return {(point.x - stored_.left) / stored_.width(), (stored_.top - point.y) / stored_.height()};
    }
    unsigned name() const { return name_; }
    /// Renewed whenever what it holds changes.
    std::uint64_t stamp() const { return stamp_; }
    /// Tells it that it was drawn into.
    void changed() { stamp_ = newStamp(); }

    /// What all the textures there are hold now, for a benchmark to see that nothing piles up.
    struct Holdings {
        int textures = 0;
        std::size_t bytes = 0;  ///< On the graphics card.
        int drawnInto = 0;      ///< Those of render textures.
        int keptDrawings = 0;   ///< Copies kept for a change of context.
        bool operator==(const Holdings&) const = default;
    };
    static Holdings holdings();

    /// Decodes the files of those that await them side by side, on the cores there are, the largest begun first, and
    /// stores each picture on this thread as soon as it is made; damage is told afterwards, in the order given.
    static void decodeAll(std::vector<Texture*> textures);

    // For a change of GL context, which takes every texture with it.

    /// Copies what each texture that was drawn into holds now, in place of any older copy. Only the context that
    /// holds them can read them, so it must be current.
    static void keepAllDrawings();
    /// Lets those copies go.
    static void forgetKeptDrawings();
    /// The old context is gone, and a new one is current: makes every texture again in it, without touching the
    /// names of the old. The copies stay, for any context that follows before they are let go.
    static void remakeAll();

private:
    struct Ready;
    std::optional<Ready> readyFromFile() const;
    void store(Ready ready);
    void upload(const Rect& part, const Pixel* pixels);
    void remake();
    void reportDamage() const;

    std::filesystem::path file_;
    Recipe recipe_;
    bool undecoded_ = false;
    bool drawnInto_ = false;
    std::optional<Image> kept_;  // What it held when the context might go.
    Size size_;
    Ink ink_;
    Rect stored_;
    unsigned name_ = 0;
    std::uint64_t stamp_ = newStamp();
};

}  // namespace engine
