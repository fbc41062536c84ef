#include "engine/render/Image.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::uint32_t kLargestSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

void premultiply(Image& image) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.alpha == kOpaque || pixel == Pixel{}) continue;
        const auto scaled = [&](std::uint8_t value) {
            return static_cast<std::uint8_t>((value * pixel.alpha + 127) / 255);
        };
        pixel = {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
    }
}

std::string encode(const Image& image) {
    const Surface rgb = own(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 24, SDL_PIXELFORMAT_RGB24));
    if (!rgb) return {};
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                      SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch);
    std::string bytes(image.pixels.size() * 4 + 4096, '\0');  // More than any PNG of it can take.
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    bytes.resize(IMG_SavePNG_RW(rgb.get(), memory, 0) == 0 ? SDL_RWtell(memory) : 0);
    SDL_RWclose(memory);
    return bytes;
}

}  // namespace

std::optional<Size> measurePng(const std::filesystem::path& file) {
    struct {
        std::array<char, 16> opening;
        std::uint32_t width;
        std::uint32_t height;
    } header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    const std::uint32_t width = SDL_SwapBE32(header.width);
    const std::uint32_t height = SDL_SwapBE32(header.height);
    if (std::memcmp(header.opening.data(), "\x89PNG", 4) != 0) return std::nullopt;
    if (std::min(width, height) == 0 || std::max(width, height) > kLargestSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Image> loadPng(const std::filesystem::path& file) {
    Surface surface = own(IMG_Load(file.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    const auto* first = static_cast<const Pixel*>(surface->pixels);  // Rows of four-byte pixels have no padding.
    Image image{surface->w, surface->h, {first, first + static_cast<std::ptrdiff_t>(surface->w) * surface->h}};
    premultiply(image);
    return image;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    const std::string bytes = encode(image);
    if (!bytes.empty() && replaceFile(file, bytes)) return true;
    logProblem("Cannot write the picture \"%s\"", file.c_str());
    return false;
}

}  // namespace engine
