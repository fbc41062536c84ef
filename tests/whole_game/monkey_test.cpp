#include "tests/playthroughs/Monkey.h"

#include <gtest/gtest.h>

namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text == nullptr ? fallback : std::stoi(text);
}

/// Plays for that many minutes of game time; drawn, every frame is drawn and checked against drawing it whole.
void playMonkey(int seed, int minutes, bool drawn) {
    std::cout << "Seed " << seed << std::endl;  // At once: a crash would take it with it.
    harness::Game game(seed);
    if (drawn) game.checkEveryFrame();
    harness::Monkey monkey(game, seed);
    try {
        while (game.seconds() < 60 * static_cast<float>(minutes)) monkey.playRound();
    } catch (const std::runtime_error& failure) {
        game.screenshot("monkey-" + std::to_string(seed));
        FAIL() << "Seed " << seed << ", after " << game.seconds() << " s: " << failure.what();
    }
}

class Monkey : public testing::TestWithParam<int> {};
class DrawnMonkey : public testing::TestWithParam<int> {};

// MONKEY_MINUTES sets the game time of each of the four, and MONKEY_SEED moves their seeds on.
TEST_P(Monkey, BreaksNothing) {
    playMonkey(fromEnvironment("MONKEY_SEED", 0) + GetParam(), fromEnvironment("MONKEY_MINUTES", 18), false);
}

// Drawing is slow, so these are fewer and play for less: MONKEY_DRAWN_MINUTES.
TEST_P(DrawnMonkey, LeavesNoFrameStale) {
    playMonkey(fromEnvironment("MONKEY_SEED", 0) + 10 + GetParam(), fromEnvironment("MONKEY_DRAWN_MINUTES", 4), true);
}

INSTANTIATE_TEST_SUITE_P(Seeded, Monkey, testing::Values(1, 2, 3, 4));
INSTANTIATE_TEST_SUITE_P(Seeded, DrawnMonkey, testing::Values(1, 2));

}  // namespace
