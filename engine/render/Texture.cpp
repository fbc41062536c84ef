#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <functional>
#include <new>
#include <numeric>
#include <thread>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SideBySide.h"
#include "engine/render/Renderer.h"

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

/// Every texture there is, so that a new GL context can be given all of them.
std::unordered_set<Texture*>& everyTexture() {
    static std::unordered_set<Texture*> all;
    return all;
}

Image blankOf(Size size) { return Image::blank(static_cast<int>(size.width), static_cast<int>(size.height)); }

}  // namespace

/// What of a picture goes to the graphics card, worked out on any thread: where it is inked, and that part's pixels.
struct Texture::Ready {
    Ink ink;
    Image inked;

    explicit Ready(Image image) : ink(findInk(image)) {
        if (ink.bounds == Rect::of(image.size())) {
            inked = std::move(image);
        } else if (!ink.bounds.empty()) {
            inked = crop(image, ink.bounds);
        }
    }
};

/// A picture read from its file, ready to go to the card; none if the file is missing or damaged, or if its memory
/// cannot be had, which is refused as a damaged one is, so that the game goes on.
std::optional<Texture::Ready> Texture::readyFromFile() const {
    try {
        if (std::optional<Image> image = loadPng(file_)) return Ready(std::move(*image));
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

Texture::Texture(std::filesystem::path file) : file_(std::move(file)) {
    const std::optional<Size> size = measurePng(file_);
    size_ = size.value_or(kBlankSize);
    undecoded_ = size.has_value();
    if (!size) reportDamage();
    everyTexture().insert(this);
}

Texture::Texture(Recipe recipe) : recipe_(std::move(recipe)) {
    Image image = recipe_();
    size_ = image.size();
    store(Ready(std::move(image)));
    everyTexture().insert(this);
}

Texture::Texture(Size size) : drawnInto_(true), size_(size) {
    upload(Rect::of(size), blankOf(size).pixels.data());
    everyTexture().insert(this);
}

Texture::~Texture() {
    everyTexture().erase(this);
    if (name_ != 0) glDeleteTextures(1, &name_);
}

const Ink& Texture::ink() {
    if (!undecoded_) return ink_;
    undecoded_ = false;
    if (recipe_) {
        store(Ready(recipe_()));
    } else if (std::optional<Ready> ready = readyFromFile()) {
        store(std::move(*ready));
    } else {
        reportDamage();
    }
    return ink_;
}

// Only the files are read on the workers: a texture is touched on this thread alone. The largest pictures are begun
// first, so that the last one to be done is a small one; damage is told in the order that the frame met the pictures.
void Texture::decodeAll(std::vector<Texture*> textures) {
    std::unordered_set<Texture*> met;
    std::erase_if(textures, [&](Texture* texture) { return !texture->awaitsFile() || !met.insert(texture).second; });
    std::vector<std::size_t> largestFirst(textures.size());
    std::iota(largestFirst.begin(), largestFirst.end(), 0);
    std::ranges::stable_sort(largestFirst, std::ranges::greater{}, [&](std::size_t index) {
        return textures[index]->size_.width * textures[index]->size_.height;
    });
    std::vector<std::optional<Ready>> decoded(textures.size());
    std::vector<bool> damaged(textures.size(), false);
    sideBySide(
        textures.size(),
        [&, drawing = std::this_thread::get_id()](std::size_t turn) {
            const std::size_t index = largestFirst[turn];
            const PixelsMapped onAWorker(std::this_thread::get_id() != drawing);
            decoded[index] = textures[index]->readyFromFile();
        },
        [&](std::size_t turn) {
            const std::size_t index = largestFirst[turn];
            textures[index]->undecoded_ = false;
            if (decoded[index]) {
                textures[index]->store(std::move(*decoded[index]));
                decoded[index].reset();
            } else {
                damaged[index] = true;
            }
        });
    for (std::size_t index = 0; index < textures.size(); ++index) {
        if (damaged[index]) textures[index]->reportDamage();
    }
}

Texture::Holdings Texture::holdings() {
    Holdings held;
    for (const Texture* texture : everyTexture()) {
        ++held.textures;
        if (texture->name_ != 0) held.bytes += static_cast<std::size_t>(texture->stored_.area()) * sizeof(Pixel);
        held.drawnInto += texture->drawnInto_ ? 1 : 0;
        held.keptDrawings += texture->kept_ ? 1 : 0;
    }
    return held;
}

// One that holds nothing now keeps no copy either: an older one would bring back what it no longer holds.
void Texture::keepAllDrawings() {
    for (Texture* texture : everyTexture()) {
        if (!texture->drawnInto_) continue;
        texture->kept_.reset();
        if (!texture->ink_.bounds.empty()) texture->kept_ = readTexture(*texture);
    }
}

void Texture::forgetKeptDrawings() {
    for (Texture* texture : everyTexture()) texture->kept_.reset();
}

void Texture::remakeAll() {
    for (Texture* texture : everyTexture()) texture->remake();
}

// The old name belongs to the old context: deleting it here could delete a new texture that shares its number.
void Texture::remake() {
    if (!drawnInto_) {
        undecoded_ = undecoded_ || name_ != 0;  // One that was damaged, or all transparent, has nothing to remake.
        name_ = 0;
        return;
    }
    // The copy stays until the game has drawn in the foreground, since this context too may go before that.
    if (kept_) return upload(Rect::of(size_), kept_->pixels.data());
    upload(Rect::of(size_), blankOf(size_).pixels.data());
}

void Texture::store(Ready ready) {
    ink_ = std::move(ready.ink);
    if (!ink_.bounds.empty()) upload(ink_.bounds, ready.inked.pixels.data());
}

void Texture::upload(const Rect& part, const Pixel* pixels) {
    stored_ = part;
    changed();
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
