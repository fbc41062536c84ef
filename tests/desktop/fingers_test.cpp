/*
 * Feeds presses, moves and lifts to desktop::Fingers and compares the touches that it passes on,
 * each noted as its phase and rounded x. Moves are held back until sendMoves or up, so the order
 * of the calls decides the result.
 */
#include <gmock/gmock.h>

#include <array>

#include "desktop/Fingers.h"

using testing::ElementsAre;

namespace {

class Fingers : public testing::Test {
protected:
    std::vector<std::string> sent;
    desktop::Fingers fingers{[this](engine::TouchPhase phase, int /*finger*/, engine::Point pixel) {
        constexpr std::array kPhases{"began ", "moved ", "ended "};
        sent.push_back(kPhases.at(static_cast<int>(phase)) + std::to_string(std::lround(pixel.x)));
    }};
};

TEST_F(Fingers, AFastMouseMakesOneMoveAFrameAndItsLastIsNotLost) {
    fingers.move(0, {1, 0});
    fingers.down(0, {2, 0});
    for (const float x : {3.0f, 4.0f, 5.0f}) fingers.move(0, {x, 0});
    fingers.sendMoves();
    fingers.sendMoves();
    fingers.move(0, {6, 0});
    // No sendMoves has followed the move to 6, so lifting the finger sends it first.
    fingers.up(0);
    EXPECT_THAT(sent, ElementsAre("began 2", "moved 5", "moved 6", "ended 6"));
}

TEST_F(Fingers, MoreFingersPassOnlyWithMultiTouchAndAllEndWhenFocusIsLost) {
    fingers.down(1, {1, 0});
    fingers.down(2, {2, 0});
    fingers.up(2);
    fingers.setMultiTouch(true);
    fingers.down(3, {3, 0});
    fingers.liftAll();
    // liftAll has ended this finger already, so nothing more is sent.
    fingers.up(1);
    EXPECT_THAT(sent, ElementsAre("began 1", "began 3", "ended 1", "ended 3"));
}

}  // namespace
