/*
 * Puts a finger on a button, has the touch cancelled there and checks that nothing came of it,
 * then taps the same button and checks that it works. Each row of the table brings its own way to
 * the screen, its button and its proof of success, so one test body serves the map, the title, an
 * activity and the completion popup. The second half shows that the first was aimed at a live
 * button.
 */
#include "Classes/Menus/LEvel_2.h"
#include "Classes/Menus/MainScreen.h"
#include "tests/GameTest.h"
#include "tests/playthroughs/Playthroughs.h"

using harness::Game;

namespace {

/// A button, or a place on the map, that does its work when the finger lifts over it.
struct LiftPlace {
    const char* name;
    std::function<void(Game&)> getThere;
    const char* button;
    Point comesFrom;  ///< Where the finger comes down, from the middle of the button.
    // Has to be false on arrival, or the check after the cancelled touch fails for the wrong
    // reason.
    std::function<bool(Game&)> done;
};

void PrintTo(const LiftPlace& place, std::ostream* out) { *out << place.name; }

void toTheMap(Game& game) { game.goToMap(); }

void toTheTitle(Game& game) {
    game.waitFor<MainScreen>();
    game.wait(1);
}

void toTheLanguages(Game& game) {
    game.waitFor<MainScreen>();
    // The title ignores taps for a while during its show; by 5.5 s they pass again.
    game.wait(5.5f);
    game.tap("Setting_multi.png");
    game.wait(0.5f);
}

void toAnActivity(Game& game) {
    game.open(kMakeUp);
    game.wait(5);
}

void toTheCompletion(Game& game) {
    game.open(kMakeUp);
    // Playing through reaches milestones, and emptying the handler first keeps them from running
    // what was set for them.
    game.onMilestone = {};
    harness::playActivity(game);
    game.wait(1);
}

int buttonSounds(const Game& game) {
    // Either sound counts as a press, so the test need not know which one a button plays.
    return game.audio.timesPlayed("other button.mp3") + game.audio.timesPlayed("tap button.mp3");
}

bool onTheMap(const Game& game) { return game.isOn<LEvel_2>(); }
bool inAnActivity(const Game& game) { return !game.isOn<LEvel_2>() && !game.isOn<MainScreen>(); }
bool musicIsOff(const Game& game) { return game.audio.musicVolume == 0; }
bool speaksChinese(const Game& /*game*/) { return LanguageID == kChinese; }
bool storeOpened(const Game& game) { return game.host.timesCalled("taketoRateAppURL") == 1; }

class CancelledOverIt : public GameTest, public testing::WithParamInterface<LiftPlace> {};

// A palm on the glass, an edge swipe or a call: the touch did not happen, wherever it was taken away.
TEST_P(CancelledOverIt, DoesNothingThereAndALaterTapStillDoes) {
    const LiftPlace place = GetParam();
    place.getThere(game);
    const Point button = game.where(place.button);
    // The serial also tells a screen from a fresh one of the same class, which isOn could not.
    const std::uint64_t screen = game.screen().serial();
    const std::vector<std::string> calls = game.host.calls;
    const int pressed = buttonSounds(game);
    // A row with {} presses and slides at the same point; {0, -110} comes down 110 away and only
    // then moves onto the button.
    game.press(button + place.comesFrom);
    game.slideTo(button);
    game.cancelTouch();
    // Gives an action that starts late the time to show itself before the checks.
    game.wait(2);
    EXPECT_FALSE(place.done(game));
    EXPECT_EQ(game.screen().serial(), screen) << "no other screen opened";
    EXPECT_EQ(game.host.calls, calls);
    EXPECT_EQ(buttonSounds(game), pressed) << "no button was pressed";

    game.tap(button);
    game.wait(2);
    EXPECT_TRUE(place.done(game));
}

INSTANTIATE_TEST_SUITE_P(
    Places, CancelledOverIt,
    testing::Values(LiftPlace{"MapIconSlidOnto", toTheMap, "lvl_1.png", {0, -110}, inAnActivity},
                    LiftPlace{"MapIconPressed", toTheMap, "lvl_2.png", {}, inAnActivity},
                    LiftPlace{"HomeButton", toAnActivity, "Setting_2.png", {}, onTheMap},
                    LiftPlace{"MusicSwitch", toTheTitle, "Setting_3.png", {}, musicIsOff},
                    LiftPlace{"LanguageButton", toTheLanguages, "Language_0.png", {}, speaksChinese},
                    LiftPlace{"CompletionNext", toTheCompletion, "GameOver/BtnNext.png", {}, onTheMap},
                    LiftPlace{"CompletionRate", toTheCompletion, "GameOver/BtnRateus.png", {}, storeOpened}),
    [](const testing::TestParamInfo<LiftPlace>& place) { return std::string(place.param.name); });

}  // namespace
