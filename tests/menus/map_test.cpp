#include <algorithm>

#include "Classes/Menus/LEvel_2.h"
#include "Classes/Menus/MainScreen.h"
#include "tests/GameTest.h"

namespace {

constexpr float kSky = 600;

class Map : public GameTest {
protected:
    float mapX() { return game.sprite("lvl_1.png").parent()->position().x; }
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
