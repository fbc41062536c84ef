/*
 * Tries the helpers for turned hues, hint hands and arrows, particle bursts and timed sounds, each
 * on the fixture's empty layer. A test starts a helper, moves the game's time on with wait, and
 * then looks at the screen or at what the audio has recorded.
 */
#include <numbers>

#include "Classes/HelperClasses/UseFulClasses/CustomActions.h"
#include "Classes/HelperClasses/UseFulClasses/HintAnimation.h"
#include "Classes/HelperClasses/UseFulClasses/ParticleSetup.h"
#include "Classes/QeltSpriteWithHue.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/EngineTest.h"

using harness::Game;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using SceneHelpers = EngineTest;

TEST_F(SceneHelpers, AHueTurnsColoursAboutGreyAndIgnoresTint) {
    struct Case {
        Colour picture;
        float angle;
        int opacity;
        // Half a turn mirrors each channel about the mean. Red has a mean of 85, so its 255
        // becomes 170 - 255, which is cut off at 0, and its two zeros become 170.
        Colour expected;
    };
    constexpr float kPi = std::numbers::pi_v<float>;
    for (const Case& each : {Case{kRed, 0, 255, kRed},
                             {kRed, 2 * kPi / 3, 255, kGreen},
                             {kBlue, 2 * kPi / 3, 255, kRed},
                             {kRed, kPi, 255, {0, 170, 170}},
                             {{90, 90, 90}, 1, 255, {90, 90, 90}},
                             {kGreen, 2 * kPi / 3, 128, {0, 0, 128}}}) {
        auto& garment = layer().add<SpriteWithHue>(0, plainPicture(each.picture));
        garment.setPosition(kCentre);
        garment.setHue(each.angle);
        garment.setOpacity(each.opacity);
        // A black tint that counted would make every picture black.
        garment.setColour(kBlack);
        EXPECT_THAT(seen(), IsAbout(each.expected)) << each.angle;
        // The last case is half transparent and would show an earlier picture through itself.
        garment.removeFromParent();
    }
}

TEST_F(SceneHelpers, ADelayedBlinkHidesTheOldOneAndASlideShowsEvenIfItCutsThatDelayShort) {
    auto& hints = layer().add<HintAnimation>();
    hints.BlinkHint({100, 100}, kEndlessly);
    game.wait(0.5f);
    EXPECT_TRUE(Game::inView(*hints.hand));
    hints.BlinkHint(kCentre, 2, kEndlessly);
    // One second into a delay of two, so neither the old blink nor the new one may show.
    game.wait(1);
    EXPECT_FALSE(Game::inView(*hints.hand));
    hints.OneWayHintAnimation(0, {100, 100}, {300, 100}, kEndlessly, 1);
    game.wait(0.5f);
    EXPECT_TRUE(Game::inView(*hints.hand));
    EXPECT_THAT(hints.hand->position(), IsNear(250, 100));
}

TEST_F(SceneHelpers, HidingTheHandLeavesTheSlidingArrow) {
    auto& hints = layer().add<HintAnimation>();
    hints.Arrow_hint1(kCentre, 0.1f, 30, {});
    hints.OneWayHintAnimationArrow(0.1f, {100, 100}, {300, 100}, kEndlessly, 1);
    game.wait(0.5f);
    // Both arrows use the same picture, so one count covers the sliding and the bouncing one.
    EXPECT_EQ(game.countInView("Common_hint_Arrow.png"), 2);
    hints.HideHint();
    EXPECT_TRUE(Game::inView(*hints.slideArrow) && !Game::inView(*hints.bounceArrow));
    hints.HideArrowHint();
    EXPECT_FALSE(game.sees("Common_hint_Arrow.png"));
}

TEST_F(SceneHelpers, TwoRequestsMakeOneBurstAtTheFirstsTimeOfTheLastsKindAndItLeavesNothing) {
    const Image empty = game.look();
    auto& sparkles = layer().add<ParticleSetup>();
    sparkles.ResetParticle(kToolDone, kCentre, 0.1f);
    sparkles.ResetParticle(kActivityDone, kCentre, 0.5f);
    game.wait(0.1f);
    EXPECT_THAT(game.audio.played, ElementsAre("PARTICLE.mp3"));
    game.wait(1);
    EXPECT_FALSE(game.look().pixels == empty.pixels);
    // Long past the second request's 0.5 seconds, so a burst of its own would have added a second
    // sound by now.
    game.wait(5);
    EXPECT_THAT(game.audio.played, ElementsAre("PARTICLE.mp3"));
    EXPECT_THAT(game.all<ParticleSystem>(), IsEmpty());
}

TEST_F(SceneHelpers, ASoundActionCutsItsEffectAtItsEndButNotWhenItIsDropped) {
    layer().run(sequence(wait(0.2f), QeltSoundAction("Shower.mp3", 0.5f, Playback::Loop)));
    // The sound starts at 0.2 and lasts 0.5 seconds: at 0.6 it still loops, and at 0.7 it has been
    // cut.
    game.wait(0.6f);
    EXPECT_THAT(game.audio.loops(), ElementsAre("Shower.mp3"));
    game.wait(0.1f);
    EXPECT_THAT(game.audio.loops(), IsEmpty());
    layer().run(QeltSoundAction("towel.mp3", 0.5f));
    layer().stopActions();
    game.wait(1);
    EXPECT_FALSE(game.audio.wasStopped("towel.mp3"));
}

}  // namespace
