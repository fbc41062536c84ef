/*
 * Draws every number from one shared Mersenne Twister, seeded by the system until seedRandom
 * restarts it.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 numbers{std::random_device{}()};
    return numbers;
}

}  // namespace

void seedRandom(std::uint32_t seed) { generator().seed(seed); }

// The limit must be above 0; a draw of 17 with limit 5 gives 2.
int randomBelow(int limit) { return static_cast<int>(generator()() % static_cast<unsigned>(limit)); }

float randomBetween(float low, float high) {
    return low + (high - low) * (static_cast<float>(generator()()) / static_cast<float>(std::mt19937::max()));
}

bool coinFlip() { return randomBelow(2) == 1; }

}  // namespace engine
