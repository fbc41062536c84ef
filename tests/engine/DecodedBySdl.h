/*
 * Decodes a picture with SDL_image, premultiplies it, and compares it with what loadPng makes of
 * the same file. Both must also agree on failure: a file that neither can read passes.
 */
#pragma once

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "tests/engine/EngineTest.h"

/// The picture as the engine read it before it had a decoder of its own: SDL_image, then premultiplied.
inline std::optional<Image> decodedBySdl(const std::filesystem::path& file) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The assignment frees the first surface. A failed conversion leaves null, which the next
        // check catches.
        surface = Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    }
    if (!surface) return std::nullopt;
    const auto* first = static_cast<const Pixel*>(surface->pixels);
    Image image{surface->w, surface->h, {first, first + static_cast<std::ptrdiff_t>(surface->w) * surface->h}};
    for (Pixel& pixel : image.pixels) {
        // A transparent pixel that still has a colour is not skipped, and is scaled to zero.
        if (pixel.alpha == kOpaque || pixel == Pixel{}) continue;
        const auto scaled = [&](std::uint8_t value) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 is 25728 / 255, about 100.9, and
            // gives 101.
            return static_cast<std::uint8_t>((value * pixel.alpha + 127) / 255);
        };
        pixel = {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
    }
    return image;
}

inline void expectDecodedAsBySdl(const std::filesystem::path& file) {
    const std::optional<Image> expected = decodedBySdl(file);
    const std::optional<Image> decoded = loadPng(file);
    ASSERT_EQ(decoded.has_value(), expected.has_value()) << file;
    if (!expected) return;
    ASSERT_EQ(decoded->width, expected->width) << file;
    ASSERT_EQ(decoded->height, expected->height) << file;
    // Reads as many expected pixels as were decoded, so the sizes must have been compared before.
    const auto differs = std::mismatch(decoded->pixels.begin(), decoded->pixels.end(), expected->pixels.begin());
    EXPECT_EQ(differs.first, decoded->pixels.end())
        << file << " differs at pixel " << differs.first - decoded->pixels.begin() << ": "
        << testing::PrintToString(*differs.first) << " against " << testing::PrintToString(*differs.second);
}
