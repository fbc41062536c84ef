/*
 * Drives the title screen through game time and checks what it shows, plays, tells the host and
 * lets a finger do. Each test starts once MainScreen is running, and its waits count from there.
 * Timing matters throughout: buttons work at first, go dead during the show and work again later,
 * and choosing a language opens a new title whose show starts over. Choices that must outlast a
 * run are checked by restarting the game within the test.
 */
#include "Classes/HelperClasses/UseFulClasses/Staging.h"
#include "Classes/Menus/LEvel_2.h"
#include "Classes/Menus/MainScreen.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/GameTest.h"

using testing::ElementsAre;

namespace {

constexpr const char* kLanguageButton = "Setting_multi.png";
constexpr const char* kLanguagePanel = "PopUp_Box.png";

class Title : public GameTest {
protected:
    Title() { game.waitFor<MainScreen>(); }

    // Takes the number in the button's picture, not a LanguageID: button 10 sets 13. The panel's
    // disappearance is the sign that the new title has replaced the old one.
    void choose(int button) {
        game.tap(kLanguageButton);
        game.tap(numbered("Language_%d.png", button));
        game.waitUntil([&] { return !game.sees(kLanguagePanel); }, "the new title screen");
    }
};

TEST_F(Title, TheShowRunsFromTheWordsToTheLogo) {
    EXPECT_THAT(game.host.calls, ElementsAre("mainScreenFalse", "hideMore"));
    game.wait(2);
    game.screenshot("title-2s");
    EXPECT_EQ(game.audio.music, "main screen.mp3");
    EXPECT_THAT(game.host.calls, ElementsAre("mainScreenFalse", "hideMore", "showMore", "mainScreenTrue"));
    EXPECT_FALSE(game.sees("MS_play.png"));
    game.wait(3);
    game.screenshot("title-5s");
    EXPECT_THAT(game.audio.played, ElementsAre("Velmorine.mp3"));
    EXPECT_TRUE(game.sees("MS_play.png") && game.sees("Title/1_Orlisque.png") && !game.sees("Title/Logo.png"));
    game.wait(5);
    game.screenshot("title-10s");
    EXPECT_TRUE(game.sees("Title/Logo.png") && !game.sees("Title/1_Orlisque.png") && !game.sees("MS1.png"));
}

TEST_F(Title, ThePetsOnTheStageStandApartAllThroughTheirIdling) {
    const std::vector<Skeleton*> pets = game.all<Skeleton>();
    ASSERT_EQ(pets.size(), 3U);
    // 28 looks, a quarter of a second apart, cover 7 s of idling.
    for (int look = 0; look < 28; ++look) {
        game.wait(0.25f);
        EXPECT_EQ(game.inkInCommon({pets.begin(), pets.end()}), 0) << "at " << game.seconds() << " s";
    }
}

// Each picture of the cheering audience, decoded alone in the frame that first showed it, held up every sixth frame of
// the intro.
TEST_F(Title, TheAudienceIsDecodedInTheFirstFrameAndNeverAgainWhileItCheers) {
    const std::vector<std::string> audience = allNumbered("MS_audience_%d.png", 24);
    const auto stamps = [&] {
        std::vector<std::uint64_t> all;
        for (const std::string& picture : audience) all.push_back(textures().get(picture)->stamp());
        return all;
    };
    // The look draws a frame, which has to come before the stamps are taken, since the pictures
    // are decoded by it.
    game.look();
    for (const std::string& picture : audience) EXPECT_FALSE(textures().get(picture)->awaitsFile()) << picture;
    const std::vector<std::uint64_t> decoded = stamps();
    game.drawEveryFrame();
    game.wait(2.5f);
    // Equal stamps are taken to mean that no picture was decoded again during 2.5 s of drawn
    // frames.
    EXPECT_EQ(stamps(), decoded);
}

TEST_F(Title, TouchesPassInTheStartWindowAndAfterTheGuardButNotBetween) {
    struct Case {
        bool english;
        float at;
        bool opens;
    };
    // The guard lasts longer in English: at 5.5 s the button opens the panel in the first language
    // but is still dead in English, where 6.5 s is late enough.
    for (const Case& each : {Case{false, 0.5f, true},
                             {false, 4.5f, false},
                             {false, 5.5f, true},
                             {true, 5.5f, false},
                             {true, 6.5f, true}}) {
        game.restart();
        game.waitFor<MainScreen>();
        // Choosing opens another title, so the wait that follows is measured from the new one.
        if (each.english) choose(10);
        game.wait(each.at);
        game.tap(kLanguageButton);
        EXPECT_EQ(game.sees(kLanguagePanel), each.opens) << each.at << " s, English: " << each.english;
    }
}

TEST_F(Title, TheLogoSaysItsNameAndHoldsOffPlayMeanwhile) {
    game.wait(9);
    game.tap("Title/Logo.png");
    // The show has said the name once by itself, and the tap on the logo makes it two.
    EXPECT_EQ(game.audio.timesPlayed("Velmorine.mp3"), 2);
    // This tap comes while the name is being said and must be lost; the same tap 3.6 s later goes
    // through.
    game.tap("MS_play.png");
    game.wait(3.6f);
    ASSERT_TRUE(game.isOn<MainScreen>());
    game.tap("MS_play.png");
    game.wait(1);
    EXPECT_TRUE(game.isOn<LEvel_2>());
}

TEST_F(Title, EachButtonChoosesItsLanguageAndTheLastIsRestoredInTheNextRun) {
    // The map is walked in ascending order of button, so button 10 comes last and 13 is the
    // language that the next run has to restore. There is no entry for 9.
    const std::map<int, int> languages{{0, 54}, {1, 19}, {2, 10}, {3, 15}, {4, 41},
                                       {5, 29}, {6, 26}, {7, 34}, {8, 2},  {10, 13}};
    for (const auto& [button, language] : languages) {
        choose(button);
        EXPECT_EQ(LanguageID, language);
    }
    game.restart();
    EXPECT_EQ(LanguageID, 13);
    EXPECT_THAT(game.host.calls, ElementsAre("call_multilang(13)"));
}

TEST_F(Title, TheLanguagePopupShieldsTheScreenUntilItIsClosed) {
    game.wait(5.5f);
    game.tap(kLanguageButton);
    game.wait(0.5f);
    game.screenshot("title-languages");
    // The language button lies behind the open popup now, so a second panel would mean that the
    // tap got through.
    game.tap(kLanguageButton);
    EXPECT_EQ(game.countInView(kLanguagePanel), 1);
    game.tap("PopUp_Close.png");
    EXPECT_FALSE(game.sees(kLanguagePanel));
    EXPECT_EQ(game.host.calls.back(), "hideMore");
    // 10 is the language before any choice, and closing the popup leaves it alone.
    EXPECT_EQ(LanguageID, 10);
}

TEST_F(Title, TheBackKeyWaitsThenClosesThePopupThenGoesToTheHost) {
    game.wait(2);
    // At 2 s the button already opens the panel while the back key is still ignored; the key
    // closes it only after a further 2.5 s.
    game.tap(kLanguageButton);
    game.pressBack();
    EXPECT_TRUE(game.sees(kLanguagePanel));
    game.wait(2.5f);
    game.pressBack();
    EXPECT_FALSE(game.sees(kLanguagePanel));
    EXPECT_EQ(game.host.calls.back(), "mainScreenTrue");
    game.pressBack();
    EXPECT_EQ(game.host.calls.back(), "getInstance");
}

TEST_F(Title, SwitchesTurnedOffStayOffAcrossScreensAndTheBackground) {
    const auto volumes = [&] { return std::pair{game.audio.musicVolume, game.audio.effectsVolume}; };
    game.wait(1);
    game.tap("Setting_3.png");
    game.engine().enterBackground();
    EXPECT_EQ(volumes(), std::pair(0.0f, 0.0f));
    game.engine().enterForeground();
    // Coming back restores the effects but not the music, which the player had switched off before
    // leaving.
    EXPECT_EQ(volumes(), std::pair(0.0f, 1.0f));
    game.tap("Setting_4.png");
    game.goToMap();
    EXPECT_EQ(volumes(), std::pair(0.0f, 0.0f));

    game.tap("Back.png");
    game.wait(1.5f);
    // A switch that is off shows another picture, Setting_33 for Setting_3. With the panel closed
    // it sits exactly under the toggle, so the toggle has to be tapped first and the switches
    // given time to slide out.
    EXPECT_EQ(game.where("Setting_33.png"), game.where("Setting_1.png")) << "only the first title opens the panel";
    game.tap("Setting_1.png");
    game.wait(0.6f);
    game.tap("Setting_33.png");
    game.tap("Setting_44.png");
    EXPECT_EQ(volumes(), std::pair(1.0f, 1.0f));
}

TEST_F(Title, SwitchesSlidingBackUnderTheToggleTakeNoTaps) {
    game.wait(1);
    // The first title has its panel open, so this tap closes it and sends the switches back; the
    // tap on Setting_4 then meets one on the move.
    game.tap("Setting_1.png");
    game.tap("Setting_4.png");
    EXPECT_EQ(game.audio.effectsVolume, 1);
}

}  // namespace
