/*
 * Turns a particle property list into a recipe, loading its pictures through the shared texture
 * cache. A list that is missing or names no picture gives the default recipe, whose rate and
 * duration of zero throw nothing.
 */
#include "engine/particles/ParticleRecipe.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

// A single number becomes both ends of the range. Of an array, the first and last items are taken,
// in the order they stand.
ParticleRecipe::Spread spreadOf(const Property& entry) {
    if (entry.items.empty()) return {entry.number(), entry.number()};
    return {entry.items.front().number(), entry.items.back().number()};
}

// Each cast keeps the lowest eight bits: "ff80c0" gives 255 from the shift by 16, 128 from the
// shift by 8, and 192 from the rest.
Colour colourOf(const Property& entry) {
    const unsigned long rgb = std::strtoul(entry.text.c_str(), nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

ParticleRecipe read(const Property& list) {
    ParticleRecipe recipe{.pictures = {},
                          .colours = {},
                          .duration = list["duration"].number(),
                          .perSecond = list["perSecond"].number(),
                          .gravity = list["gravity"].number(),
                          .drag = list["drag"].number(),
                          .growth = list["growth"].number(),
                          .x = spreadOf(list["x"]),
                          .y = spreadOf(list["y"]),
                          .direction = spreadOf(list["direction"]),
                          .speed = spreadOf(list["speed"]),
                          .life = spreadOf(list["life"]),
                          .size = spreadOf(list["size"]),
                          .rotation = spreadOf(list["rotation"]),
                          .spin = spreadOf(list["spin"])};
    for (const Property& picture : list["pictures"].items) recipe.pictures.push_back(textures().get(picture.text));
    for (const Property& colour : list["colours"].items) recipe.colours.push_back(colourOf(colour));
    // A particle picks its tint from this list, so it must hold at least one.
    if (recipe.colours.empty()) recipe.colours.emplace_back();
    return recipe;
}

}  // namespace

float ParticleRecipe::Spread::pick() const { return randomBetween(low, high); }

ParticleRecipe ParticleRecipe::load(const std::string& file) {
    const std::optional<Property> list = loadPropertyList(file);
    if (!list) return {};
    // Each particle also picks a picture by index, which needs one to pick.
    if (!(*list)["pictures"].items.empty()) return read(*list);
    logProblem("Damaged particle file \"%s\": it names no picture", file.c_str());
    return {};
}

}  // namespace engine
