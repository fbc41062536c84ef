/*
 * Plays the make-up activity through to its completion popup before each test, then presses
 * replay, rate or next and checks the screen, the sounds and the last call to the host.
 */
#include "Classes/MakeUp/MakeUpView.h"
#include "tests/activities/ActivityTest.h"

namespace {

class Completion : public ActivityTest {
protected:
    // With an empty condition nothing ends the play early, so it goes on to the popup.
    Completion() : ActivityTest(kMakeUp) { playUntil({}); }
};

TEST_F(Completion, ReplayStartsAfreshAndTheAdvertisementsTakeTurnsAcrossRuns) {
    EXPECT_EQ(game.host.calls.back(), "showAdmobJNI");
    const std::uint64_t firstVisit = game.screen().serial();
    game.tap("GameOver/BtnReplay.png");
    EXPECT_TRUE(game.isOn<MakeUpView>() && game.screen().serial() != firstVisit && !game.completed());
    playUntil({});
    EXPECT_EQ(game.host.calls.back(), "showChartboostAds");
    game.tap("GameOver/BtnReplay.png");
    playUntil({});
    // The third run has used the other advertisement's turn, so a turn forgotten at the restart
    // would bring "showAdmobJNI" next.
    game.restart();
    game.open(kMakeUp);
    playUntil({});
    EXPECT_EQ(game.host.calls.back(), "showChartboostAds");
}

TEST_F(Completion, RateOpensTheStoreAndLeavesTheActivityShowing) {
    game.tap("GameOver/BtnRateus.png");
    EXPECT_EQ(game.host.calls.back(), "taketoRateAppURL");
    EXPECT_TRUE(game.isOn<MakeUpView>() && !game.completed());
}

TEST_F(Completion, NextGoesQuietlyToTheMapWhereItWasLeft) {
    game.tap("GameOver/BtnNext.png");
    ASSERT_TRUE(game.isOn<LEvel_2>());
    EXPECT_TRUE(game.audio.wasStopped("IT LOOKS SO COOL .mp3"));
    EXPECT_NEAR(game.sprite("lvl_1.png").parent()->position().x, -600, 1);
}

}  // namespace
