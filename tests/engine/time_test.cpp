/*
 * Checks game time at two levels: timers and actions through a running game, eases and FrameClock
 * by direct calls with made-up values. The Time fixture puts a Ticker into the running layer, and
 * its tests step the game and compare the frames in which the node ticked. With 60 frames to the
 * second, a delay of 0.3 s must show up as frame 18, so a lost or extra frame fails a test.
 */
#include "tests/engine/EngineTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

struct Ticker : Layer {
    void tick() {
        ++ticks;
        if (onTick) onTick();
    }

    int ticks = 0;
    std::function<void()> onTick;
};

class Time : public EngineTest {
protected:
    Ticker& node = layer().add<Ticker>();

    /// The frames, counted from now, in which the node ticks within the next second.
    std::vector<int> tickFrames() {
        std::vector<int> frames;
        for (int frame = 1; frame <= 60; ++frame) {
            const int before = node.ticks;
            game.step();
            // Adds the frame once for each tick in it, so two ticks in frame 6 would give 6, 6 and
            // fail a test that expects one.
            frames.insert(frames.end(), node.ticks - before, frame);
        }
        return frames;
    }
};

TEST_F(Time, ArmingAPendingTimerKeepsItsDeadline) {
    node.once(&Ticker::tick, 0.3f);
    // 0.1 s would be frame 6; the tick stays at frame 18 because the 0.3 s of the first call still
    // hold.
    node.once(&Ticker::tick, 0.1f);
    EXPECT_THAT(tickFrames(), ElementsAre(18));
}

TEST_F(Time, ACallbackMayRearmItselfForTheNextFrameOrCancelItself) {
    node.onTick = [&] {
        if (node.ticks < 3) node.once(&Ticker::tick, 0);
    };
    node.once(&Ticker::tick, 0);
    EXPECT_THAT(tickFrames(), ElementsAre(1, 2, 3));
    node.onTick = [&] {
        // The count goes on from the 3 ticks above, so 6 is this timer's third tick: one after 0.1
        // s, then two more 0.2 s apart.
        if (node.ticks == 6) node.cancel(&Ticker::tick);
    };
    node.every(&Ticker::tick, 0.2f, 0.1f);
    EXPECT_THAT(tickFrames(), ElementsAre(6, 18, 30));
}

TEST_F(Time, ComposedActionsLoseNoTimeBetweenTheirSteps) {
    // The longer of the waits in together() counts, so a round lasts 0.11 + 0.115 = 0.225 s, or
    // 13.5 frames. The rounds end at 13.5, 27 and 40.5, which fall in frames 14, 27 and 41.
    // Rounding each wait up to 7 frames would give 14, 28 and 42.
    node.run(repeat(3, sequence(together(wait(0.11f), wait(0.05f)), wait(0.115f), call(&node, &Ticker::tick))));
    EXPECT_THAT(tickFrames(), ElementsAre(14, 27, 41));
    EXPECT_FALSE(node.busy());
}

TEST_F(Time, ActionsStoppedFromInsideGoNoFurther) {
    node.onTick = [&] { node.stopActions(); };
    // The call comes before hide(), so a node that is still visible shows that the rest of this
    // round was dropped too, not just the next round.
    node.run(forever(sequence(call(&node, &Ticker::tick), hide(), wait(0.1f))));
    EXPECT_THAT(tickFrames(), ElementsAre(1));
    EXPECT_TRUE(node.visible());
}

TEST_F(Time, MovesAddUpAndTurnsGoTheShortWay) {
    node.setRotation(350);
    // Halfway, moveBy has added 50 and the jump is at its top of 40, which is gone again at the
    // end. The turn from 350 to 10 goes up by 20 and so passes 360, instead of falling through
    // 180.
    node.run(together(moveBy(1, {100, 0}), jump(1, 40), rotateTo(1, 10)));
    game.wait(0.5f);
    EXPECT_THAT(node.position(), IsNear(50, 40));
    EXPECT_NEAR(node.rotation(), 360, 0.01);
    game.wait(0.5f);
    EXPECT_THAT(node.position(), IsNear(100, 0));
}

TEST_F(Time, ANodeMayRemoveItselfAndReplaceTheSceneFromItsOwnCallback) {
    const std::uint64_t oldScreen = layer().serial();
    int finished = 0;
    node.onTick = [&] {
        node.removeFromParent();
        stage().replaceScene(sceneWith<Layer>());
        // The node and the old layer are read after both were given up, so they must outlive the
        // callback. The action and the timer are due in the same frame; a second tick here would
        // bring the sum to 1 + 2 = 3.
        finished += layer().serial() == oldScreen ? node.ticks : 0;
    };
    node.run(call(&node, &Ticker::tick));
    node.once(&Ticker::tick, 0);
    game.step();
    EXPECT_EQ(finished, 1);
    EXPECT_NE(layer().serial(), oldScreen);
}

TEST(Eases, EachRunsFromStartToEndWithoutAJump) {
    for (const Ease ease : {Ease::BackIn, Ease::BackOut, Ease::BounceIn, Ease::BounceOut, Ease::ElasticOut}) {
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(eased(ease, step / 1000.0f), eased(ease, (step + 1) / 1000.0f), 0.01) << static_cast<int>(ease);
        }
    }
    // Leaving the range from 0 to 1 is right for these two: one draws back below the start, the
    // other shoots past the end.
    EXPECT_LT(eased(Ease::BackIn, 0.3f), 0);
    EXPECT_GT(eased(Ease::BackOut, 0.7f), 1);
}

TEST(FrameClock, KeepsThePaceOnAnyMonitorAndDoesNotRaceAfterAStall) {
    for (const int hertz : {30, 60, 144}) {
        FrameClock clock;
        int frames = 0;
        for (int refresh = 0; refresh <= 10 * hertz; ++refresh) {
            frames += clock.framesDue(FrameClock::Time{1'000'000'000ns * refresh / hertz});
        }
        // Ten seconds give 600 frames, and the first call, at time 0, gives one more. The leap to
        // 100 s then gives 1 frame, not the 5400 of the 90 s between.
        EXPECT_EQ(frames, 601) << hertz;
        EXPECT_EQ(clock.framesDue(FrameClock::Time{100s}), 1);
    }
}

struct ClockSequence {
    const char* name;
    std::vector<FrameClock::Time::duration> times;  // Handed to the clock in turn, after an hour at 60 Hz.
    int framesAtTheLast;
};

// Whatever a host's clock does, the game goes on at once, at its pace.
TEST(FrameClock, TakesAClockThatStepsBackOrLeapsAsAStallAndKeepsThePace) {
    const auto hour = std::chrono::duration_cast<FrameClock::Time::duration>(1h);
    // A repeated time gives 0, since nothing has passed after the first zero was taken as a stall.
    // The last pair lies further apart than the duration type can hold, so a plain subtraction
    // would overflow.
    const std::vector<ClockSequence> sequences{
        {"an hour asleep", {hour * 2}, 1},
        {"back a second", {hour - 1s}, 1},
        {"back an hour", {0s}, 1},
        {"zero after uptime", {0s, 0s}, 0},
        {"negative", {-hour * 2}, 1},
        {"a frame late, then back by a frame", {hour + 33ms, hour + 16ms}, 1},
        {"from the far past to the far future", {FrameClock::Time::duration::min(), hour * 24}, 1},
    };
    for (const auto& sequence : sequences) {
        FrameClock clock;
        // One call a second, up to the hour itself; refresh is a multiple of 60, so the division
        // is exact.
        for (int refresh = 0; refresh <= 60 * 3600; refresh += 60) clock.framesDue(FrameClock::Time{1s * refresh / 60});
        int frames = 0;
        for (const auto time : sequence.times) frames = clock.framesDue(FrameClock::Time{time});
        EXPECT_EQ(frames, sequence.framesAtTheLast) << sequence.name;
        const auto last = sequence.times.back();
        int nextSecond = 0;
        for (int refresh = 1; refresh <= 60; ++refresh)
            nextSecond += clock.framesDue(FrameClock::Time{last + 1'000'000'000ns * refresh / 60});
        EXPECT_EQ(nextSecond, 60) << sequence.name;
    }
}

TEST(FrameClock, GivesAFrameACallAtTheEndOfItsRange) {
    const FrameClock::Time end = FrameClock::Time::max();
    for (const auto start : {end - 1s, end - 10ms, end}) {
        FrameClock clock;
        EXPECT_EQ(clock.framesDue(start), 1);
        EXPECT_EQ(clock.framesDue(end), 1);
        // No time can follow the end of the range, so the same instant must go on giving a frame,
        // unlike the repeated zero above; otherwise the game would stand still.
        EXPECT_EQ(clock.framesDue(end), 1);
        EXPECT_EQ(clock.nextFrame(), end);
    }
}

}  // namespace
