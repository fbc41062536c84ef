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

/// Pixels in memory, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    /// A transparent image.
    static Image blank(int width, int height) {
        return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
    }
    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    const Pixel& at(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }
    Pixel& at(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
};

/// The size of a PNG file, without decoding it. None if it is missing or no PNG.
std::optional<Size> measurePng(const std::filesystem::path& file);
/// None if the file is missing or damaged.
std::optional<Image> loadPng(const std::filesystem::path& file);
/// Saves as 8-bit RGB without alpha. A failure is logged, and leaves an earlier file whole.
bool savePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine
