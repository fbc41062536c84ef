/*
 * Plays the back spa activity through the harness and checks what is seen, heard and logged. The
 * fixture opens the activity and lets its start pass; its helpers then bring the game to the gel
 * popup or to the spreading step, and the tests go on from there with taps, drags and waits.
 * Pictures and sounds are identified by their file names. A problem left in the game's list fails
 * the test at teardown, even if its own checks pass.
 */
#include "Classes/BackSpa/Phase_2_Ston_View.h"
#include "Classes/HelperClasses/TextLookup.h"
#include "engine/text/Label.h"
#include "tests/activities/ActivityTest.h"

namespace {

constexpr const char* kGelButton = "p2_Bottle_btn.png";
constexpr const char* kPopup = "p2_popUp_Panel.png";
constexpr const char* kShower = "p2_pnl_Shower.png";
constexpr Point kBack{350, 345};

class BackSpa : public ActivityTest {
protected:
    // Tests that open the activity again repeat this wait before they go on.
    BackSpa() : ActivityTest(kBackSpa) { game.wait(3.1f); }

    void openPopup() {
        game.tap(kGelButton);
        game.wait(2.6f);
        // A failure here ends only this helper, not the test that called it.
        ASSERT_TRUE(game.sees(kPopup));
    }
    void playUntilSpreading() {
        playUntil([&] { return game.sees("p2_Rub.png"); });
    }
};

TEST_F(BackSpa, IsPlayedToItsEndWithEveryInstructionSpoken) {
    game.screenshot("back-spa-start");
    // Turned on before playing, so that it covers the whole playthrough.
    game.checkEveryFrame();
    harness::playBackSpa(game);
    // These must match the sound files' names letter for letter, odd spellings and the spaces
    // before the dot included, or the count is 0.
    for (const char* line : {"I NEED SOME TREATMENT FOR MY BACK.mp3", "3 SELECT A NICE GEL.mp3", "APPLY SOME GEL .mp3",
                             "SPREAD IT EVENLY .mp3", "SHOWER PLEASE .mp3", "WIPE IT PROPERLT .mp3",
                             "PUT THE STONES ON THE BACK .mp3", "FEELING SO FRESH .mp3"}) {
        EXPECT_EQ(game.audio.timesPlayed(line), 1) << line;
    }
    // Other log lines may stand among these, in any order.
    EXPECT_THAT(game.log, IsSupersetOf({"Selected Drop==2", "MaskCNT=57", "Water Drop=25", "Ston Put=7"}));
    EXPECT_THAT(game.audio.loops(), IsEmpty());
}

TEST_F(BackSpa, ThePopupClosesWithoutAChoiceByItsButtonOrTheBackKeyAndOpensAgain) {
    openPopup();
    game.tap("Paint_Close.png");
    game.wait(1.6f);
    EXPECT_TRUE(!game.sees(kPopup) && game.sees("Setting_2.png"));
    openPopup();
    game.pressBack();
    // The second press comes while the popup is closing. It must neither leave the activity nor
    // play the exit sound again: the count of 2 below is one for the button and one for the back
    // key.
    game.pressBack();
    game.wait(1.6f);
    EXPECT_TRUE(!game.sees(kPopup) && game.sees("Setting_2.png"));
    EXPECT_EQ(game.audio.timesPlayed("PopUp Window Exit.mp3"), 2);
    // This line belongs to the step after a choice, and none was made.
    EXPECT_EQ(game.audio.timesPlayed("APPLY SOME GEL .mp3"), 0);

    game.tap(kGelButton);
    game.pressBack();
    game.wait(3);
    EXPECT_TRUE(game.sees(kPopup)) << "the back key is ignored until the popup exists";
}

TEST_F(BackSpa, LeavingAsThePopupIsAboutToOpenDoesNotDeadenTheNextVisit) {
    game.tap("Setting_2.png");
    // Tapped with no wait after the button that leaves, so that the popup is asked for while the
    // activity is on its way out.
    game.tap(kGelButton);
    game.waitFor<LEvel_2>();
    game.open(kBackSpa);
    game.wait(3.1f);
    // This is the actual check: the helper fails if the popup does not open on the new visit.
    openPopup();
}

TEST_F(BackSpa, TheBubblesLinesFitInsideItInEveryLanguage) {
    for (const int language : {2, 10, 13, 15, 19, 26, 29, 34, 41, 54}) {
        chooseLanguage(language);
        // The activity is left and opened again so that its labels are made in the language just
        // chosen.
        game.pressBack();
        game.open(kBackSpa);
        game.wait(3.1f);
        for (const Label* line : game.all<Label>()) EXPECT_LE(line->size().width, 304) << line->text();
    }
}

TEST_F(BackSpa, TheRubMarkIsShownInItsOwnColours) {
    playUntilSpreading();
    // Drawn without the rest of the scene, whose colours would otherwise be counted too.
    const Image alone = game.lookAtOnly(&game.sprite("p2_Rub.png"));
    const auto colourful = [](const Pixel& pixel) {
        // The gap between the strongest and weakest channel tells colour from grey: (200, 80, 60)
        // gives 140 and counts, (90, 90, 90) gives 0 and does not.
        return std::max({pixel.red, pixel.green, pixel.blue}) - std::min({pixel.red, pixel.green, pixel.blue}) > 100;
    };
    EXPECT_GT(std::count_if(alone.pixels.begin(), alone.pixels.end(), colourful), 300) << "not a dark silhouette";
}

TEST_F(BackSpa, TheGelSpreadsUnderTheFingerWithNoJumpAlsoUnderABanner) {
    // The finger slides along y 285 between x 320 and 360, through the middle of this square,
    // while the other square lies well above its path. Every second point each way is compared,
    // 100 in a square, so a share over 0.5 means at least 51 changed points.
    constexpr Rect kPainted{330, 275, 350, 295};
    constexpr Rect kUntouched{250, 330, 270, 350};
    playUntilSpreading();
    showBanner();
    // Lets the banner settle before the reference frame is taken, so that its arrival does not
    // count as gel.
    game.wait(1);
    const Image before = game.look();
    game.press({340, 285});
    // The press alone may change next to nothing: at most 32 of the 3250 points compared in this
    // strip.
    EXPECT_LT(shareChanged(before, game.look(), {220, 230, 480, 280}), 0.01);
    game.slideTo({360, 285});
    game.slideTo({320, 285});
    EXPECT_GT(shareChanged(before, game.look(), kPainted), 0.5);
    EXPECT_LT(shareChanged(before, game.look(), kUntouched), 0.05);
}

TEST_F(BackSpa, OneShowerLoopPlaysEvenWhenARubbingTimerIsStillPending) {
    playUntilSpreading();
    game.press(kBack);
    game.scribble(harness::zigzag({240, 260, 450, 430}), [&] { return harness::isLit(game, kShower); });
    game.lift();
    // Follows the lift with no wait between, so that a timer started by the rubbing can still be
    // running.
    game.press(game.where(kShower));
    for (int turn = 0; turn < 4; ++turn) game.slideTo({turn % 2 == 0 ? 500.0f : 800.0f, 350});
    EXPECT_THAT(game.audio.loops(), ElementsAre("Shower.mp3"));
    game.lift();
    EXPECT_THAT(game.audio.loops(), IsEmpty());

    const int rinsedTo = game.sprite("p2_Back_Mask_2.png").opacity();
    // Makes sure that some rinsing has happened, or the comparison at the end would prove nothing.
    ASSERT_LT(rinsedTo, kOpaque);
    game.waitUntil([] { return stage().inputEnabled(); }, "input");
    game.press({1003, 140});
    game.wait(0.3f);
    EXPECT_TRUE(harness::isLit(game, "PHASE_3_new shower.png"));
    // The shower is lit again, but a press that goes nowhere must not rinse any further.
    EXPECT_EQ(game.sprite("p2_Back_Mask_2.png").opacity(), rinsedTo);
}

TEST_F(BackSpa, TheShowerFallsSilentWhenItsWorkIsDoneThoughTheFingerStaysDown) {
    rinse(kShower, {450, 310, 580, 400}, "p2_Towel_btn.png");
    // The helper has already found the loop playing and has not lifted the finger, so the silence
    // comes from the step's end.
    EXPECT_THAT(game.audio.loops(), IsEmpty());
}

TEST_F(BackSpa, AStoneLetGoComesBackAndTheHandShowsTheWay) {
    playUntilLit("p2_Stone_Btn.png");
    // Let go away from where it belongs; the drag further down ends at a place that accepts it.
    game.drag(game.where("p2_Stone_Btn.png"), {100, 100});
    game.wait(3.5f);
    EXPECT_TRUE(game.sees("Pellucor Hand.png") && game.sees("p2_charrecter_Sad.png") && !game.sees("p2_Ston_1.png"));
    game.drag(game.where("p2_Stone_Btn.png"), {314, 167});
    EXPECT_TRUE(game.sees("p2_Ston_1.png"));
    EXPECT_EQ(game.countInView("p2_Round_I_1.png"), 5);
}

TEST_F(BackSpa, LeavingDuringTheClockSilencesItAndTheNextVisitWorks) {
    playUntil([&] { return game.sees("p2_Ston_6.png") && game.sees("PopUp_Bg.png"); });
    // Shows that the clock was sounding, so that the silence after the back key means that leaving
    // stopped it.
    EXPECT_THAT(game.audio.loops(), ElementsAre("Clock Timer.mp3"));
    game.pressBack();
    EXPECT_THAT(game.audio.loops(), IsEmpty());
    game.open(kBackSpa);
    game.wait(3.1f);
    openPopup();
}

}  // namespace
