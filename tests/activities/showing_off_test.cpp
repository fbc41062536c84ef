/*
 * Tests the two closing activities, the choice of a backdrop and the award show, by what is in
 * sight, what has been heard and which animations the skeletons play. The backdrop tests tap two
 * fixed points for the arrows and follow the numbered pictures. The award tests mostly watch: they
 * step through the show a quarter of a second at a time and look at the guests at each stop.
 */
#include <set>

#include "engine/skeleton/Skeleton.h"
#include "tests/activities/ActivityTest.h"

namespace {

constexpr Point kForward{880, 284};
constexpr Point kBackward{120, 284};

struct Backdrop : ActivityTest {
    Backdrop() : ActivityTest(kBackdrop) { game.step(); }
};

struct Award : ActivityTest {
    Award() : ActivityTest(kAward) {}
};

TEST_F(Backdrop, TheArrowsStopAtBothEndsAndWaitForTheirBounce) {
    game.tap(kBackward);
    EXPECT_EQ(game.audio.timesPlayed("other button.mp3"), 0);
    // Two taps in a row must move on by one picture only, since the second falls within the bounce
    // of the first.
    game.tap(kForward);
    game.tap(kForward);
    EXPECT_TRUE(game.sees("background_2.png"));
    game.checkEveryFrame();
    harness::playBackdrop(game);
    EXPECT_TRUE(game.sees("background_4.png"));
    game.tap(kBackward);
    EXPECT_TRUE(game.sees("background_3.png"));
}

TEST_F(Backdrop, OnlyTheFirstHasFlashesButAllHaveCheers) {
    game.wait(5.2f);
    EXPECT_TRUE(game.sees("Flash_img.png"));
    game.tap(kForward);
    game.wait(5);
    EXPECT_FALSE(game.sees("Flash_img.png"));
    EXPECT_EQ(game.audio.timesPlayed("camera click.mp3"), 1);
    // The counts cover both backdrops visited: the camera click comes from the first alone, a
    // cheer from each.
    EXPECT_EQ(game.audio.timesPlayed("CHEER 2.mp3"), 2);
}

TEST_F(Award, SheIsAnnouncedAndTheAudiencePlaysEveryAnimationInTime) {
    game.checkEveryFrame();
    harness::playAward(game);
    EXPECT_THAT(game.audio.played, IsSupersetOf({"TIME TO COLLECT THE AWARD.mp3",
                                                 "congratulations the winer is tovi.mp3", "CHEER 1.mp3"}));
    std::map<std::string, std::set<std::string>> played;
    game.drawEveryFrame();  // Checking each of these frames too would take many minutes: one a look is checked.
    // 1500 looks of 0.25 seconds make 375 seconds of play, to give the rarer animations time to
    // come up.
    for (int look = 0; look < 1500; ++look) {
        game.wait(0.25f);
        game.checkFrame();
        for (const Skeleton* admirer : game.all<Skeleton>()) played[admirer->name()].insert(admirer->playing(1));
    }
    // The set is sorted and ElementsAre wants an exact match, so the names stand in alphabetical
    // order, and an unexpected animation fails as a missing one does.
    EXPECT_THAT(played["Dog_2"], ElementsAre("Down", "Happy_EB", "Idle", "Idle_EB", "Laugh", "Left", "Right", "Up"));
    EXPECT_THAT(played["Dog_3"],
                ElementsAre("Down", "Happy", "Happy_EB", "Idle", "Idle_EB", "Laugh", "Left", "Right", "Up"));
    EXPECT_THAT(played["Cat_Man"], ElementsAre("Announce", "Idle", "Idle_Down", "Idle_EB", "Idle_Left_Cross_up",
                                               "Idle_Right_Cross_Down", "Idle_Right_Cross_up", "Idle_Up"));
}

TEST_F(Award, TheGuestsStandApartWhateverEachOfThemPlays) {
    const std::vector<Skeleton*> guests = game.all<Skeleton>();
    // Stops the test here on a wrong count, because the message below indexes three guests. The
    // loop then watches them for 30 seconds.
    ASSERT_EQ(guests.size(), 3U);
    for (int look = 0; look < 120; ++look) {
        game.wait(0.25f);
        EXPECT_EQ(game.inkInCommon({guests.begin(), guests.end()}), 0)
            << "at " << game.seconds() << " s, playing " << guests[0]->playing(1) << ", " << guests[1]->playing(1)
            << " and " << guests[2]->playing(1);
    }
}

}  // namespace
