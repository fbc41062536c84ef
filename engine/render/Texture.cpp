#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr Size kBlankSize{64, 64};  // Big enough that a button without its picture can still be hit.

Image crop(const Image& image, const Rect& part) {
    Image cropped = Image::blank(static_cast<int>(part.width()), static_cast<int>(part.height()));
    const int firstRow = image.height - static_cast<int>(part.top);
    for (int row = 0; row < cropped.height; ++row) {
        std::copy_n(&image.at(static_cast<int>(part.left), firstRow + row), cropped.width, &cropped.at(0, row));
    }
    return cropped;
}

}  // namespace

Texture::Texture(std::filesystem::path file) : file_(std::move(file)) {
    const std::optional<Size> size = measurePng(file_);
    size_ = size.value_or(kBlankSize);
    undecoded_ = size.has_value();
    if (!size) reportDamage();
}

Texture::Texture(const Image& image) : size_(image.size()) { store(image); }

Texture::Texture(Size size) : size_(size) {
    upload(Rect::of(size), Image::blank(static_cast<int>(size.width), static_cast<int>(size.height)).pixels.data());
}

Texture::~Texture() {
    if (name_ != 0) glDeleteTextures(1, &name_);
}

const Ink& Texture::ink() {
    if (!std::exchange(undecoded_, false)) return ink_;
    if (const std::optional<Image> image = loadPng(file_)) {
        store(*image);
    } else {
        reportDamage();
    }
    return ink_;
}

void Texture::store(const Image& image) {
    ink_ = findInk(image);
    if (ink_.bounds == Rect::of(image.size())) {
        upload(ink_.bounds, image.pixels.data());
    } else if (!ink_.bounds.empty()) {
        upload(ink_.bounds, crop(image, ink_.bounds).pixels.data());
    }
}

void Texture::upload(const Rect& part, const Pixel* pixels) {
    stored_ = part;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);  // So that it needs no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(part.width()), static_cast<int>(part.height()), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
}

void Texture::reportDamage() const { logProblem("Missing or damaged picture \"%s\"", file_.c_str()); }

}  // namespace engine
