/*
 * Plays the whole tour with every frame checked, then expects the title screen, three calls of
 * each ad function, and no loop left sounding.
 */
#include "Classes/Menus/MainScreen.h"
#include "tests/GameTest.h"
#include "tests/playthroughs/Playthroughs.h"

namespace {

using Tour = GameTest;

TEST_F(Tour, GoesFromTheTitleThroughAllEightActivitiesAndBack) {
    game.onMilestone = {};
    game.checkEveryFrame();
    harness::playTour(game);
    EXPECT_TRUE(game.isOn<MainScreen>());
    EXPECT_EQ(game.host.timesCalled("showAdmobJNI"), 3);
    EXPECT_EQ(game.host.timesCalled("showChartboostAds"), 3);
    EXPECT_THAT(game.audio.loops(), testing::IsEmpty());
}

}  // namespace
