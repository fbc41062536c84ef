#include "tests/playthroughs/Monkey.h"

#include <gtest/gtest.h>

namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text == nullptr ? fallback : std::stoi(text);
}

class Monkey : public testing::TestWithParam<int> {};

// MONKEY_MINUTES sets the game time of each of the four, and MONKEY_SEED moves their seeds on.
TEST_P(Monkey, BreaksNothing) {
    const int seed = fromEnvironment("MONKEY_SEED", 0) + GetParam();
    const float seconds = 60 * static_cast<float>(fromEnvironment("MONKEY_MINUTES", 18));
    std::cout << "Seed " << seed << std::endl;  // At once: a crash would take it with it.
    harness::Game game(seed);
    harness::Monkey monkey(game, seed);
    try {
        while (game.seconds() < seconds) monkey.playRound();
    } catch (const std::runtime_error& failure) {
        game.screenshot("monkey-" + std::to_string(seed));
        FAIL() << "Seed " << seed << ", after " << game.seconds() << " s: " << failure.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, Monkey, testing::Values(1, 2, 3, 4));

}  // namespace
