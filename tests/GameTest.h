#pragma once

#include <gmock/gmock.h>

#include "tests/harness/Game.h"

/// A game at its splash. Anything missing or damaged fails the test, unless the test takes the problem for itself.
class GameTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.problems, testing::IsEmpty()); }

    /// Expects one problem to have been logged, naming this, and forgives it.
    void expectProblem(const std::string& naming) {
        EXPECT_THAT(game.problems, testing::ElementsAre(testing::HasSubstr(naming)));
        game.problems.clear();
    }

    harness::Game game;
};
