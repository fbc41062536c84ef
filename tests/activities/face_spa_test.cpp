/*
 * Drives the face spa with simulated fingers and checks the foam, lather and faces in view, the
 * progress, the spoken lines and the looping sounds. A tool is usable once it is lit, and
 * finishing its work lights the next, the soap leading to the shower and the shower to the towel.
 * Most tests therefore play on until the tool they need is lit, and only then press, move and lift
 * the finger themselves. What is painted is judged by comparing frames, and in one test by reading
 * the canvas directly.
 */
#include "Classes/FaceSpa/Phase_1.h"
#include "Classes/HelperClasses/UseFulClasses/RevealCanvas.h"
#include "tests/activities/ActivityTest.h"

namespace {

constexpr const char* kSoap = "Phase1_Img_Tool1.png";
constexpr const char* kShower = "Phase1_Img_Tool2.png";
constexpr const char* kBrush = "Phase1_Brush.png";
constexpr const char* kFoam = "HV_ShampooBubble.png";
constexpr const char* kFarSideLather = "Phase1_Lather_FarSide.png";
// Two places on her face far enough apart for soap at the second to raise foam that the first did
// not.
constexpr Point kForehead{540, 560};
constexpr Point kChin{540, 350};

class FaceSpa : public ActivityTest {
protected:
    // Unlike fixtures that wait here, this one leaves the time of the first touch to each test: 5
    // seconds brings the soap to life, and one test touches earlier on purpose.
    FaceSpa() : ActivityTest(kFaceSpa) {}
};

TEST_F(FaceSpa, IsPlayedToItsEndWithEveryInstructionSpoken) {
    game.wait(5);
    game.screenshot("face-spa-start");
    game.checkEveryFrame();
    harness::playFaceSpa(game);
    // The map is sorted by file name, so this checks how often each line is heard and not in what
    // order.
    const std::map<std::string, int> spoken{{"IT'S TIME FOR THE SPA TREATMENT.mp3", 1},
                                            {"USE THE SOAP .mp3", 1},
                                            {"SHOWER TIME .mp3", 2},
                                            {"WIPE IT NICELY .mp3", 1},
                                            {"USE THE FACE MASK .mp3", 1},
                                            {"WOW EYE MASK .mp3", 1},
                                            {"SHAPE UP THE EYE BROWS .mp3", 1},
                                            {"tweezer.mp3", 10},
                                            {"FEELING FRESH .mp3", 1}};
    for (const auto& [line, times] : spoken) EXPECT_EQ(game.audio.timesPlayed(line), times) << line;
    EXPECT_THAT(game.audio.loops(), IsEmpty());
    EXPECT_FALSE(game.sees(kFoam) || game.sees(kFarSideLather) || game.sees("Phase1_Dirt_mask.png") ||
                 game.sees("1Char_EyebrowHairL1.png"));
}

TEST_F(FaceSpa, NothingIsLiveUntilTheFirstHintAndThenOnlyTheSoap) {
    game.wait(4);
    // Too early: the soap is not live yet. The second drag comes after the hint but uses the wrong
    // tool, so neither may make the tap sound.
    game.drag(game.where(kSoap), kForehead);
    game.wait(1);
    game.drag(game.where(kShower), kForehead);
    EXPECT_EQ(game.audio.timesPlayed("tap button.mp3"), 0);
    EXPECT_TRUE(harness::isLit(game, kSoap));
}

TEST_F(FaceSpa, SoapPutDownEarlyKeepsItsFoam) {
    game.wait(5);
    game.drag(game.where(kSoap), kForehead);
    game.wait(0.5f);
    const int lit = game.countInView(kFoam);
    // Without foam from the first stroke, the comparisons below would prove nothing about keeping
    // it.
    ASSERT_GT(lit, 0);
    EXPECT_TRUE(game.sees("char_Sad.png") && game.sees("Setting_2.png"));
    // Each bubble in view is worth 4 of progress, so three bubbles make 12.
    EXPECT_EQ(progress(), 4 * lit);
    game.drag(game.where(kSoap), kChin);
    game.wait(0.5f);
    // Had the first foam gone when the soap was put down, the second stroke alone would have to
    // beat it.
    EXPECT_GT(game.countInView(kFoam), lit);
}

TEST_F(FaceSpa, HerBrowsMoveWithHerFace) {
    game.wait(5);
    EXPECT_TRUE(game.sees("1Eyebrow_Sad.png"));
    game.press(game.where(kSoap));
    game.wait(0.1f);
    EXPECT_TRUE(game.sees("1Eyebrow_Normal.png"));
    // Lifting before the work is done makes her sad again; only after the soap is finished does
    // she stay content without a touch.
    game.lift();
    EXPECT_TRUE(game.sees("1Eyebrow_Sad.png"));
    playUntil([&] { return harness::isLit(game, kShower); });
    EXPECT_TRUE(game.sees("1Eyebrow_Happy.png") || game.sees("1Eyebrow_Normal.png"));
    game.press(game.where(kShower));
    game.slideTo({700, 600});
    EXPECT_TRUE(game.sees("1Eyebrow_Surprised.png") && game.sees("char_oo(Cool).png"));
}

TEST_F(FaceSpa, TheSoapLathersHerFarCheekTooAndTheShowerRinsesItOff) {
    constexpr Rect kFarCheek{620, 430, 650, 455};
    game.wait(5);
    game.drag(game.where(kSoap), kForehead);
    EXPECT_FALSE(game.sees(kFarSideLather));
    game.wait(1);
    // Taken while no lather is on the far side, so the change measured later includes it.
    const Image bare = game.look();
    playUntil([&] { return harness::isLit(game, kShower); });
    EXPECT_GT(shareChanged(bare, game.look(), kFarCheek), 0.8);
    playUntil([&] { return harness::isLit(game, "Phase1_Towel_btn.png"); });
    EXPECT_FALSE(game.sees(kFarSideLather) || game.sees(kFoam));
}

TEST_F(FaceSpa, TheShowerWashesUnderARestingFingerAndFallsSilentWhenPutDown) {
    playUntilLit(kShower);
    game.press(game.where(kShower));
    game.moveTo({700, 600});
    // The finger does not move during this wait, so progress has to come from time passing under
    // the shower.
    game.wait(26);
    EXPECT_GT(progress(), 0);
    EXPECT_THAT(game.audio.loops(), ElementsAre("Shower.mp3"));
    game.lift();
    EXPECT_THAT(game.audio.loops(), IsEmpty());
}

TEST_F(FaceSpa, TheShowerFallsSilentWhenItsWorkIsDoneThoughTheFingerStaysDown) {
    rinse(kShower, {650, 330, 740, 500}, "Phase1_Towel_btn.png");
    // The test has not lifted the finger, so the sound must have been stopped by the work being
    // done.
    EXPECT_THAT(game.audio.loops(), IsEmpty());
}

TEST_F(FaceSpa, TheMaskShowsOnlyWhereTheBrushHasBeenAlsoAfterABanner) {
    constexpr Rect kBrow{520, 600, 560, 620};
    // Beside the painted way and outside it: the middle of the stamp comes down at x = 540 and its
    // edge ends about 32 further on, short of 600.
    constexpr Rect kCheek{600, 440, 630, 460};
    playUntilLit(kBrush);
    game.wait(2);
    const Image bare = game.look();
    showBanner();
    // Picking the brush up and putting it down must reveal nothing on her brow, even with a banner
    // shown since the bare frame.
    game.press(game.where(kBrush));
    game.lift();
    game.wait(0.5f);
    EXPECT_LT(shareChanged(bare, game.look(), kBrow), 0.1);

    game.press(game.where(kBrush));
    // The stamp's middle is 86 left of the finger and 100 above it, so the finger at {626, 510}
    // paints around {540, 610}, the middle of kBrow. Going out by the way it came adds no other
    // part of her face.
    for (const Point point : {Point{900, 700}, {626, 660}, {626, 510}, {626, 660}, {900, 700}}) game.slideTo(point);
    game.lift();
    game.wait(0.5f);
    EXPECT_GT(shareChanged(bare, game.look(), kBrow), 0.9);
    EXPECT_LT(shareChanged(bare, game.look(), kCheek), 0.1);
}

// A finger held down may wander far outside the window, as a mouse does. The brush then paints its way out across the
// face and back again, each at no more cost than a stroke across the window, and nowhere else, however far it went.
TEST_F(FaceSpa, TheBrushFollowsAFingerFarOutsideTheWindowAtTheCostOfAnOrdinaryStroke) {
    constexpr Point kBrushReach{-86, 100};  // From the finger to the middle of the stamp.
    constexpr int kHalfStamp = 33;          // A pixel more than half of the stamp's side.
    playUntilLit(kBrush);
    game.wait(2);
    const RevealCanvas& canvas = *game.all<RevealCanvas>().front();
    std::vector<std::uint64_t> strokes;
    // Stores what one move costs, as the growth of the canvas's running count of stamps.
    const auto stroke = [&](const std::function<void()>& move) {
        const std::uint64_t before = canvas.stampsMade();
        move();
        strokes.push_back(canvas.stampsMade() - before);
    };
    // Round her face to its left, where the brush reaches nothing, and then in to the start of each row.
    constexpr float kLeft = -127;
    constexpr float kTop = 767;
    const Point button = game.where(kBrush);
    game.press(button);
    game.moveTo({button.x, kTop});
    game.moveTo({kLeft, kTop});
    // Rows 80 apart keep the bands of 2 * 33 + 1 = 67 pixels from overlapping, so each row meets
    // fresh face. The last distance still fits a float but is far beyond any int.
    for (const auto& [far, row] : {std::pair{1e6f, 350.0f}, {1e7f, 430.0f}, {1e30f, 510.0f}}) {
        SCOPED_TRACE(far);
        const Point start{500, row};
        game.moveTo({kLeft, row});
        game.moveTo(start);
        // Read once the brush is at the start of the row, so that the way there is not taken for
        // part of the stroke.
        const Image painted = canvas.read();
        stroke([&] {
            // The whole jump arrives as a single Moved event, followed by one frame.
            game.engine().touch(TouchPhase::Moved, 0, game.toPixel({far, row}));
            game.step();
        });
        const Image out = canvas.read();
        stroke([&] { game.moveTo(start); });

        // Rows of the canvas go down from its top; its y goes up.
        const int line = out.height - 1 - static_cast<int>(row + kBrushReach.y);
        const int from = static_cast<int>(start.x + kBrushReach.x);
        int crossed = 0;
        int missed = 0;
        int restored = 0;
        int strayed = 0;
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                const int before = painted.at(x, y).alpha;
                const int after = out.at(x, y).alpha;
                // A band of 33 lines to either side, from 33 pixels left of the first stamp's
                // middle and without an end on the right, since the finger leaves on that side.
                const bool onTheWay = std::abs(y - line) <= kHalfStamp && x >= from - kHalfStamp;
                // Alpha stands for what is still unpainted: painting takes it down to 0. Pixels
                // already clear before the stroke are not counted as crossed.
                crossed += y == line && x >= from && before > 0 ? 1 : 0;
                missed += y == line && x >= from && after > 0 ? 1 : 0;
                restored += after > before ? 1 : 0;
                strayed += after != before && !onTheWay ? 1 : 0;
            }
        }
        // Guards the next check, which would hold trivially if the stroke had met no unpainted
        // face.
        EXPECT_GT(crossed, 50) << "pixels of her face on the way out";
        EXPECT_EQ(missed, 0) << "pixels on the way out left unpainted";
        EXPECT_EQ(restored, 0) << "pixels painted before and now back";
        EXPECT_EQ(strayed, 0) << "pixels painted off the way";
    }

    // Corner to corner of the window: the longest stroke that a finger inside it makes.
    game.moveTo({kLeft, 1});
    stroke([&] { game.moveTo({1151, kTop}); });
    game.lift();
    const std::uint64_t across = strokes.back();
    // A diagonal of few stamps would mean that the yardstick itself was not painted in full.
    ASSERT_GT(across, 1000U);
    for (const std::uint64_t stamps : strokes) EXPECT_LE(stamps, across);
}

TEST_F(FaceSpa, LeavingDuringTheClockSilencesItAndTheNextVisitWorks) {
    playUntil([&] { return game.sees("PopUp_Bg.png"); });
    EXPECT_THAT(game.audio.loops(), ElementsAre("Clock Timer.mp3"));
    game.pressBack();
    EXPECT_THAT(game.audio.loops(), IsEmpty());
    // The visit broken off under the clock must leave nothing behind that keeps the soap from
    // working.
    game.open(kFaceSpa);
    game.wait(5);
    game.drag(game.where(kSoap), kForehead);
    EXPECT_GT(progress(), 0);
}

}  // namespace
