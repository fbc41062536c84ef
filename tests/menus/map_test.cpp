#include <malloc.h>

#include <algorithm>
#include <limits>

#include "Classes/Menus/LEvel_2.h"
#include "Classes/Menus/MainScreen.h"
#include "tests/GameTest.h"

namespace {

constexpr float kSky = 600;
constexpr const char* kIcon = "lvl_4.png";  // In view while the map is halfway.

class Map : public GameTest {
protected:
    float mapX() { return game.sprite("lvl_1.png").parent()->position().x; }

    /// Where the map was left, halfway, and which screen it is.
    struct Left {
        float x;
        std::uint64_t screen;
    };
    /// Goes to the map and drags it halfway, drawing every frame from then on.
    Left leaveTheMapHalfway() {
        game.goToMap();
        game.drag({800, kSky}, {500, kSky});
        game.drawEveryFrame();
        game.wait(0.5f);
        return {mapX(), game.screen().serial()};
    }
};

TEST_F(Map, SlidesInOnTheFirstVisitOnlyAndLeadsBackToTheTitle) {
    game.wait(6);
    game.tap("MS_play.png");
    game.waitFor<LEvel_2>();
    EXPECT_EQ(game.audio.music, "level screen.mp3");
    EXPECT_EQ(mapX(), -1000);
    game.wait(3.2f);
    EXPECT_EQ(mapX(), 0);
    game.tap("Back.png");
    ASSERT_TRUE(game.isOn<LEvel_2>()) << "input is still off";
    game.wait(0.3f);
    game.pressBack();
    ASSERT_TRUE(game.isOn<LEvel_2>());
    game.tap("Back.png");
    ASSERT_TRUE(game.isOn<MainScreen>());

    game.wait(6);
    game.tap("MS_play.png");
    game.waitFor<LEvel_2>();
    EXPECT_EQ(mapX(), 0);
    game.wait(2);
    game.tap("Back.png");
    EXPECT_TRUE(game.isOn<LEvel_2>()) << "the buttons wait for the guard";
}

TEST_F(Map, FollowsTheFingerBetweenItsEnds) {
    game.goToMap();
    game.drag({200, kSky}, {800, kSky});
    EXPECT_EQ(mapX(), 0);
    game.screenshot("map-left");
    game.drag({800, kSky}, {200, kSky});
    EXPECT_NEAR(mapX(), -600, 0.01);
    game.drag({800, kSky}, {200, kSky});
    EXPECT_EQ(mapX(), -1024);
    game.screenshot("map-right");
}

// A phone's surface may have no area for a moment while its window changes. No pixel has a place then.
enum class Touching { Nothing, Tap, Drag };
struct NoArea {
    const char* name;
    Size pixels;
    Touching touching;
};
constexpr NoArea kNoArea[] = {
    {"NoSizeUntouched", {0, 0}, Touching::Nothing},      {"NoSizeTapped", {0, 0}, Touching::Tap},
    {"NoSizeDragged", {0, 0}, Touching::Drag},           {"NoWidthUntouched", {0, 768}, Touching::Nothing},
    {"NoWidthTapped", {0, 768}, Touching::Tap},          {"NoWidthDragged", {0, 768}, Touching::Drag},
    {"NoHeightUntouched", {1280, 0}, Touching::Nothing}, {"NoHeightTapped", {1280, 0}, Touching::Tap},
    {"NoHeightDragged", {1280, 0}, Touching::Drag},
};

void PrintTo(const NoArea& surface, std::ostream* out) { *out << surface.name; }

class MapWithNoArea : public Map, public testing::WithParamInterface<NoArea> {
protected:
    /// Puts a finger down on the map for the touch, while the surface still has its size.
    void putFingerDown(Touching touching) {
        if (touching == Touching::Tap) {
            ASSERT_TRUE(game.reachable(game.where(kIcon)));
            game.press(game.where(kIcon));
        }
        if (touching == Touching::Drag) game.press({800, kSky});
    }
};

TEST_P(MapWithNoArea, StaysWhereItWasAndGoesOnWhenTheSurfaceComesBack) {
    const auto [name, pixels, touching] = GetParam();
    const auto [before, map] = leaveTheMapHalfway();
    const std::size_t heap = mallinfo2().uordblks;

    putFingerDown(touching);
    game.engine().surfaceReady(pixels);
    EXPECT_EQ(game.engine().draw(), Drawn::Nothing);
    for (int move = 1; touching == Touching::Drag && move <= 30; ++move) {
        game.step();
        game.engine().touch(TouchPhase::Moved, 0, {1100.0f - 30 * move, 100.0f + 10 * move});
    }
    game.step();
    if (touching != Touching::Nothing) game.lift();  // Where it came down: a tap lifts on the icon.
    game.wait(1);
    EXPECT_EQ(mapX(), before);
    EXPECT_EQ(game.screen().serial(), map) << "nothing opened";
    EXPECT_LT(mallinfo2().uordblks, heap + (64 << 20)) << "bytes of heap";

    // Down again before the surface comes back, and slid once it has: the map never had that finger.
    if (touching == Touching::Tap) game.press(game.where(kIcon));
    game.engine().surfaceReady(harness::kWindow);
    EXPECT_EQ(game.engine().draw(), Drawn::Whole);
    game.checkFrame();
    if (touching == Touching::Tap) {
        game.slideTo({200, kSky});
        game.lift();
    }
    EXPECT_EQ(mapX(), before);
    game.drag({800, kSky}, {600, kSky});
    EXPECT_NEAR(mapX(), before - 200, 0.01) << "the map follows the finger again";
}

INSTANTIATE_TEST_SUITE_P(Surfaces, MapWithNoArea, testing::ValuesIn(kNoArea),
                         [](const auto& info) { return std::string(info.param.name); });

// A host may pass a pixel that is not a finite number. It has no place, as on a surface of no area.
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kLargest = std::numeric_limits<float>::max();  // Finite, but no point of the design is so far.
struct NoPlace {
    const char* name;
    Point pixel;
};
constexpr NoPlace kNoPlace[] = {
    {"NotANumberAcross", {kNotANumber, 400}}, {"NotANumberUp", {640, kNotANumber}}, {"EndlessRight", {kEndless, 400}},
    {"EndlessLeft", {-kEndless, 400}},        {"EndlessDown", {640, kEndless}},     {"EndlessUp", {640, -kEndless}},
    {"LargestRight", {kLargest, 400}},        {"LargestUp", {640, -kLargest}},
};

void PrintTo(const NoPlace& place, std::ostream* out) { *out << place.name; }

class MapTouchedNowhere : public Map, public testing::WithParamInterface<NoPlace> {
protected:
    void touchNowhere(TouchPhase phase) {
        game.engine().touch(phase, 0, GetParam().pixel);
        game.step();
    }
};

TEST_P(MapTouchedNowhere, KeepsItsPlaceAndShowsAndFollowsTheNextDrag) {
    const auto [before, map] = leaveTheMapHalfway();
    const Image shown = game.look();

    // From an icon to nowhere, and lifted there: the move is ignored, and the lift lets go but opens nothing.
    game.press(game.where(kIcon));
    touchNowhere(TouchPhase::Moved);
    touchNowhere(TouchPhase::Ended);
    // Down nowhere, then dragged and lifted in the window: the finger was never on the map.
    touchNowhere(TouchPhase::Began);
    game.moveTo({200, kSky});
    game.lift();
    game.wait(1);
    EXPECT_EQ(mapX(), before);
    EXPECT_EQ(game.screen().serial(), map) << "nothing opened";
    EXPECT_TRUE(game.look().pixels == shown.pixels) << "the map shows as it did";

    game.drag({800, kSky}, {600, kSky});
    EXPECT_NEAR(mapX(), before - 200, 0.01) << "the map follows the finger again";
}

INSTANTIATE_TEST_SUITE_P(Places, MapTouchedNowhere, testing::ValuesIn(kNoPlace),
                         [](const auto& info) { return std::string(info.param.name); });

// The benchmark times an activity's rest from this line, so it must come once the activity is the running screen.
TEST_F(Map, EachActivitySaysThatItIsInPlaceOnceItIs) {
    for (int activity = kFaceSpa; activity <= kAward; ++activity) {
        SCOPED_TRACE(activity);
        const std::string line = "Opened activity " + std::to_string(activity);
        const auto said = [&] { return std::ranges::count(game.log, line); };
        game.restart();
        game.goToMap();
        bool inPlace = false;  // A frame has begun with the activity as the running screen.
        bool early = false;
        game.onFrame = [&] {
            early = early || (said() > 0 && !inPlace);
            inPlace = inPlace || !game.isOn<LEvel_2>();
            stage().step();
            early = early || (said() > 0 && !inPlace);
        };
        game.open(static_cast<Activity>(activity));
        EXPECT_EQ(said(), 0) << "the activity has not had a frame yet";
        game.wait(2);
        EXPECT_FALSE(early);
        EXPECT_EQ(said(), 1);
        game.onFrame = [] { stage().step(); };
    }
}

TEST_F(Map, TheRateButtonOpensTheStoreAndStays) {
    game.goToMap();
    game.tap("GameOver/BtnRateus.png");
    game.wait(1);
    EXPECT_EQ(game.host.calls.back(), "taketoRateAppURL");
    EXPECT_TRUE(game.isOn<LEvel_2>());
}

}  // namespace
