#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Red, green and blue are premultiplied by alpha.
struct Pixel {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;

    bool operator==(const Pixel&) const = default;
};

/// Memory for pixels, from the heap. But a large block taken on a thread while it maps its pixels comes straight from
/// the system and goes straight back when it is freed, whichever thread frees it: a picture decoded on a worker thread
/// would otherwise leave its memory in a heap of that thread's own, where no other allocation can use it.
void* takePixelMemory(std::size_t bytes);
void givePixelMemoryBack(void* memory, std::size_t bytes) noexcept;
/// While one lives, made with true, this thread maps its large blocks of pixels.
class PixelsMapped {
public:
    explicit PixelsMapped(bool mapped);
    ~PixelsMapped();
    PixelsMapped(const PixelsMapped&) = delete;
    PixelsMapped& operator=(const PixelsMapped&) = delete;

private:
    bool was_;
};
/// The bytes of those mapped blocks in use now, which the heap's own figures leave out.
std::size_t pixelMemoryOutsideTheHeap();

template <class Item>
struct PixelAllocator {
    using value_type = Item;

    PixelAllocator() = default;
    template <class Other>
    explicit PixelAllocator(const PixelAllocator<Other>& /*other*/) {}

    Item* allocate(std::size_t count) { return static_cast<Item*>(takePixelMemory(count * sizeof(Item))); }
    void deallocate(Item* items, std::size_t count) noexcept { givePixelMemoryBack(items, count * sizeof(Item)); }
    bool operator==(const PixelAllocator&) const = default;
};

using Pixels = std::vector<Pixel, PixelAllocator<Pixel>>;

/// Pixels in memory, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    Pixels pixels;

    /// A transparent image.
    static Image blank(int width, int height) {
        return {width, height, Pixels(static_cast<std::size_t>(width) * height)};
    }
    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    const Pixel& at(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }
    Pixel& at(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
};

/// The size of a PNG file, without decoding it. None if it is missing or no PNG.
std::optional<Size> measurePng(const std::filesystem::path& file);
/// None if the file is missing or damaged, or too short for the picture that it claims. One shorter than deflate could
/// ever inflate to its rows is refused before its pixels are taken; one that is merely cut short is found only as they
/// are read. What libpng says of it goes to the log. Throws std::bad_alloc if its pixels cannot be had.
std::optional<Image> loadPng(const std::filesystem::path& file);
/// Saves as 8-bit RGB without alpha. A failure is logged, and leaves an earlier file whole.
bool savePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine
