#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// Starts the random numbers anew: one seed, one sequence.
void seedRandom(std::uint32_t seed);
/// A whole number from 0 to limit - 1.
int randomBelow(int limit);
/// A number from low to high.
float randomBetween(float low, float high);
/// True half of the time.
bool coinFlip();

/// Any one entry of a table.
template <class Table>
const auto& randomOf(const Table& table) {
    return table[randomBelow(static_cast<int>(std::size(table)))];
}

}  // namespace engine
