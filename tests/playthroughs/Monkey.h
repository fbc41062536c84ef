#pragma once

#include <random>

#include "tests/harness/Game.h"

namespace harness {

/// Plays as a very small child does: anything, anywhere, with any number of fingers, while the host interrupts.
/// It throws if a loop sound outlives its screen, or if what it leaves behind cannot be finished and left.
class Monkey {
public:
    Monkey(Game& game, std::uint32_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Goes some way into a screen, runs riot there, and then lets the playthrough take over, as far as the map.
    void playRound();

private:
    void getSomewhere();
    void runRiot(float seconds);
    void act();
    void scribble(int finger);
    void interruptAsHost();
    void calmDown();
    void recover();
    void watch();
    void touch(TouchPhase phase, int finger, Point pixel);
    Point anywhere();
    Point somethingInteresting();
    int below(int limit) { return static_cast<int>(dice_() % static_cast<unsigned>(limit)); }

    Game& game_;
    std::mt19937 dice_;  // Its own, so that the game's draws do not steer it.
    std::function<void()> frame_;
    std::map<int, Point> down_;
    std::uint64_t screen_ = 0;
    bool finished_ = false;  // This screen's completion popup has opened.
    int rounds_ = 0;
};

}  // namespace harness
