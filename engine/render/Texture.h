#pragma once

#include "engine/render/Ink.h"

namespace engine {

/// A picture on the graphics card. Only its inked part is kept there.
class Texture {
public:
    /// Measured now, but decoded when first drawn. A missing or damaged file is logged and stays blank.
    explicit Texture(std::filesystem::path file);
    explicit Texture(const Image& image);
    /// A transparent texture to draw into.
    explicit Texture(Size size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size size() const { return size_; }
    /// Decodes the file, if that is still to do.
    const Ink& ink();
    /// Tells a texture that was drawn into where.
    void addInk(const Rect& area) { ink_.bounds = ink_.bounds.joined(area.grown(1).overlap(stored_)); }
    /// The GL texture coordinates of a point of the picture.
    Point coordinatesOf(Point point) const {
        return {(point.x - stored_.left) / stored_.width(), (stored_.top - point.y) / stored_.height()};
    }
    unsigned name() const { return name_; }

private:
    void store(const Image& image);
    void upload(const Rect& part, const Pixel* pixels);
    void reportDamage() const;

    std::filesystem::path file_;
    bool undecoded_ = false;
    Size size_;
    Ink ink_;
    Rect stored_;
    unsigned name_ = 0;
};

}  // namespace engine
