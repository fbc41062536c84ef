#pragma once

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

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

/// While it lives, no file that this process writes may grow past a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &unlimited_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{8, unlimited_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &unlimited_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit unlimited_{};
};
