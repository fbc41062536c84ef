/*
 * Drives the hair spa from the first towel to the hairbands and checks hair, eyes, progress,
 * spoken lines and looping sounds. Tests play on until the tool they need is lit and then handle
 * it themselves, often leaving or lifting at an awkward moment to see that no sound, timer or lock
 * outlives its cause. Two tests measure the pictures themselves: one compares the clean hair with
 * the wet hair pixel by pixel, the other finds the ink boxes of the hairband panel.
 */
#include "engine/render/Ink.h"
#include "tests/activities/ActivityTest.h"

namespace {

constexpr const char* kShampoo = "3Sampoo_Btn.png";
constexpr const char* kShower = "Phase1_Img_Tool2.png";
constexpr const char* kConditioner = "3Condisner_Btn.png";
constexpr const char* kHairbands = "3Head_Clipart_Btn.png";
constexpr const char* kPanel = "3HairbandPanel.png";

constexpr float kLikeSize = 1.5f;  // The largest ink box of a thumbnail against the smallest, by area.
constexpr float kClearGap = 6;     // Between the ink boxes of any two pictures of the hairband panel.

class HairSpa : public ActivityTest {
protected:
    HairSpa() : ActivityTest(kHairSpa) { game.wait(3.5f); }

    // The wait lets the panel open. A failed ASSERT ends only this helper, so the calling test
    // still runs on to its own checks.
    void openPanel() {
        game.tap(kHairbands);
        game.wait(1);
        ASSERT_TRUE(game.sees(kPanel));
    }

    /// The box around a picture's ink, where it stands in the open panel.
    Rect inkOf(const std::string& picture) {
        const Image image = loadPng(game.assetFolder / picture).value();
        const Point centre = game.where(picture);
        const Rect ink = findInk(image).bounds;
        // Picture pixels count as stage units, so this suits pictures drawn at their own size. One
        // of 100 by 60 centred at {400, 300} has its corner at {350, 270}, and ink from 10 to 90
        // across then spans 360 to 440.
        const Point corner{centre.x - static_cast<float>(image.width) / 2,
                           centre.y - static_cast<float>(image.height) / 2};
        return {corner.x + ink.left, corner.y + ink.bottom, corner.x + ink.right, corner.y + ink.top};
    }
};

TEST_F(HairSpa, IsPlayedToItsEndWithEveryInstructionSpoken) {
    game.screenshot("hair-spa-start");
    game.checkEveryFrame();
    harness::playHairSpa(game);
    // These must match the file names to the letter, with the space before the dot where there is
    // one.
    for (const char* line : {"SHAMPOO TIME .mp3", "SHOWER IT .mp3", "apply the conditioner.mp3", "4 APPLY SOME GEL.mp3",
                             "SHOWER AGAIN .mp3", "WIPE IT NICELY .mp3", "COMB IT PROPERLY .mp3",
                             "pick amazing accessories.mp3", "WOW MY HAIR LOOKS SO COOL THANKS FOR THE HELP .mp3"}) {
        EXPECT_EQ(game.audio.timesPlayed(line), 1) << line;
    }
    // The harness leaves her with the third hairband on; the earlier hair pictures and the water
    // must be gone.
    EXPECT_TRUE(game.sees("3Hair_3.png") && game.sees("Char_Hairband3.png"));
    EXPECT_FALSE(game.sees("3Hair_1.png") || game.sees("3Hair_2.png") || game.sees("phase1_water_drop.png"));
    EXPECT_THAT(game.audio.loops(), IsEmpty());
}

TEST_F(HairSpa, ShampooPutDownEarlyGoesOnFromWhereItWas) {
    playUntilLit(kShampoo);
    game.wait(1);
    game.drag(game.where(kShampoo), {450, 520});
    // Read after the finger has lifted, so it is the value that has to survive the pause.
    const float before = progress();
    ASSERT_GT(before, 0);
    game.wait(0.4f);
    game.press(game.where(kShampoo));
    // Exactly equal: picking the bottle up neither loses progress nor adds any until the finger
    // moves.
    EXPECT_EQ(progress(), before);
    game.slideTo({300, 150});
    EXPECT_GT(progress(), before);
}

TEST_F(HairSpa, TheShowerOpensHerEyesAndTwoFingersMakeOneLoop) {
    playUntilLit(kShower);
    const Point button = game.where(kShower);
    game.press(button);
    game.press(button, 1);
    // The shower starts to move during a blink, so the open eyes checked below cannot simply be
    // left over from before.
    game.waitUntil([&] { return game.sees("p3_Char_EB.png"); }, "a blink");
    game.moveTo({900, 200});
    game.wait(2.5f);
    EXPECT_TRUE(game.sees("p6_Eb_31.png"));
    EXPECT_THAT(game.audio.loops(), ElementsAre("Shower.mp3"));
    // The first finger is still down. Lifting the second must be enough to stop the one loop that
    // they share.
    game.lift(1);
    EXPECT_THAT(game.audio.loops(), IsEmpty());
}

TEST_F(HairSpa, TheShampoosLastRubbingTimerDoesNotSilenceTheShower) {
    playUntilLit(kShampoo);
    game.wait(1);
    const std::vector<Point> path = harness::zigzag({260, 70, 590, 570});
    game.press(game.where(kShampoo));
    // Stops just short of the end, so that the shampoo can be finished by the strokes after the
    // pause.
    game.scribble(path, [&] { return progress() > 95; });
    game.wait(2.2f);  // So that the next move starts a new rubbing sound.
    // Goes back over the same path in reverse until the shower is lit, so a rubbing timer is still
    // running when the shampoo ends.
    game.scribble({path.rbegin(), path.rend()}, [&] { return harness::isLit(game, kShower); });
    game.lift();
    game.wait(1.2f);
    game.press(game.where(kShower));
    // Together with the 1.2 seconds above, long enough for that timer to run out while the shower
    // is on; it must not take the shower's loop with it.
    game.wait(2.2f);
    EXPECT_THAT(game.audio.loops(), ElementsAre("Shower.mp3"));
}

TEST_F(HairSpa, TheShowerFallsSilentWhenItsWorkIsDoneThoughTheFingerStaysDown) {
    rinse(kShower, {420, 120, 740, 560}, "Phase1_Towel_btn.png");
    // No lift comes before this check, so finishing the work has to end the sound by itself.
    EXPECT_THAT(game.audio.loops(), IsEmpty());
}

TEST_F(HairSpa, TheShowerDoesNotFollowHerToTheMapByEitherWayOut) {
    for (const bool byHome : {true, false}) {
        playUntilLit(kShower);
        // The order differs between the two rounds. By the home button, she is already leaving
        // when the shower is pressed; by the back key, the shower is running when she leaves.
        if (byHome) game.tap("Setting_2.png");
        game.press(game.where(kShower));
        ASSERT_THAT(game.audio.loops(), ElementsAre("Shower.mp3"));
        if (!byHome) game.pressBack();
        game.waitFor<LEvel_2>();
        EXPECT_THAT(game.audio.loops(), IsEmpty()) << "by the home button: " << byHome;
        // Lets go of the finger held since the last scene, so that the next round begins with none
        // down.
        game.lift();
        game.open(kHairSpa);
    }
}

TEST_F(HairSpa, ConditionerShowsOnlyWhereItIsPaintedAlsoUnderABanner) {
    constexpr Rect kLeftLock{370, 220, 400, 260};
    constexpr Rect kRightLock{600, 240, 630, 280};
    playUntilLit(kConditioner);
    showBanner();
    game.wait(1);
    // Taken with the banner already up, so that only the conditioner can account for a change.
    const Image wet = game.look();
    game.press(game.where(kConditioner));
    game.slideTo({330, 165});
    // The stroke runs left from x = 330, away from the right lock, which begins at x = 600.
    game.slideTo({100, 165});
    EXPECT_GT(shareChanged(wet, game.look(), kLeftLock), 0.8);
    EXPECT_LT(shareChanged(wet, game.look(), kRightLock), 0.05);
}

TEST_F(HairSpa, TheCleanHairFadesInOnlyOverTheWetHair) {
    // The second shower fades the clean hair in over the wet hair, both on one centre. Any part of the clean hair
    // beyond the wet hair would show alone there, half clear, as a ghost round her head.
    const Image wet = loadPng(game.assetFolder / "3Hair_1.png").value();
    const Image clean = loadPng(game.assetFolder / "3Hair_3.png").value();
    // Lines the pictures up on their centres. With clean hair 500 wide and wet hair 520, left is
    // -10, so column 0 of the clean hair lies on column 10 of the wet.
    const int left = (clean.width - wet.width) / 2;
    const int top = (clean.height - wet.height) / 2;
    const auto wetAt = [&](int x, int row) {
        // Clean hair outside the wet picture's frame counts as uncovered, and the check also keeps
        // at() within the picture.
        const bool inside = x >= 0 && x < wet.width && row >= 0 && row < wet.height;
        return inside && wet.at(x, row).alpha > 128;
    };
    int cleanArea = 0;
    int alone = 0;
    for (int row = 0; row < clean.height; ++row) {
        for (int x = 0; x < clean.width; ++x) {
            if (clean.at(x, row).alpha <= 128) continue;
            ++cleanArea;
            alone += wetAt(x - left, row - top) ? 0 : 1;
        }
    }
    // Less than one pixel in a hundred may stand alone: of 200000 clean pixels, at most 1999.
    EXPECT_LT(alone, cleanArea / 100) << "of " << cleanArea;
}

TEST_F(HairSpa, ThePanelClosesByItsButtonByTheBackKeyAndForTheCompletion) {
    playUntilLit(kHairbands);
    openPanel();
    game.tap("Close-Button.png");
    game.wait(1);
    EXPECT_TRUE(!game.sees(kPanel) && game.sees("Setting_2.png"));
    openPanel();
    game.pressBack();
    game.wait(1);
    EXPECT_TRUE(!game.sees(kPanel) && game.sees("Setting_2.png"));
    openPanel();
    game.tap("Panel_Hairband1.png");
    game.wait(1.2f);
    // The panel is opened again after a band has been chosen, so that the completion finds it open
    // and has to close it.
    openPanel();
    game.wait(3.5f);
    EXPECT_TRUE(!game.sees(kPanel) && game.completed());
}

TEST_F(HairSpa, LeavingAsThePanelOpensDoesNotDeadenTheNextVisit) {
    playUntilLit(kHairbands);
    game.tap("Setting_2.png");
    // Tapped after the home button, while the scene is on its way out.
    game.tap(kHairbands);
    // Shows that the late tap did take effect; otherwise the next visit would prove nothing.
    ASSERT_EQ(game.audio.timesPlayed("pick amazing accessories.mp3"), 1);
    game.waitFor<LEvel_2>();
    game.open(kHairSpa);
    game.wait(3.5f);
    // The towel comes first in a new visit, and the shampoo lights only if touches are accepted
    // again.
    game.tap("3Head_Towel.png");
    EXPECT_TRUE(harness::isLit(game, kShampoo));
}

TEST_F(HairSpa, TheHairbandsAreDrawnAtALikeSizeAndNoneTouchesAnotherOrTheCloseButton) {
    playUntilLit(kHairbands);
    openPanel();
    std::vector<std::string> pictures;
    for (int band = 1; band <= 10; ++band) pictures.push_back(numbered("Panel_Hairband%d.png", band));
    std::vector<Rect> inks;
    for (const std::string& picture : pictures) inks.push_back(inkOf(picture));
    // Compares the hairbands alone, so it has to come before the close button joins the list.
    const auto [smallest, largest] = std::ranges::minmax(inks, {}, [](const Rect& ink) { return ink.area(); });
    EXPECT_LT(largest.area() / smallest.area(), kLikeSize)
        << largest.width() << " x " << largest.height() << " against " << smallest.width() << " x "
        << smallest.height();

    // Both lists grow together because the failure message finds the names by the index of the
    // box.
    pictures.emplace_back("Close-Button.png");
    inks.push_back(inkOf("Close-Button.png"));
    for (std::size_t one = 0; one < inks.size(); ++one) {
        // Starting after `one` takes each pair once and never sets a box against itself: 11
        // pictures make 55 pairs.
        for (std::size_t other = one + 1; other < inks.size(); ++other) {
            // Each box grows by 3 a side, so two boxes only 5 apart overlap by 1 and fail.
            EXPECT_TRUE(inks[one].grown(kClearGap / 2).overlap(inks[other].grown(kClearGap / 2)).empty())
                << pictures[one] << " and " << pictures[other];
        }
    }
}

TEST_F(HairSpa, EachHairbandCanBeChosenAndSheCompletesOnce) {
    playUntilLit(kHairbands);
    for (int band = 1; band <= 10; ++band) {
        openPanel();
        game.tap(numbered("Panel_Hairband%d.png", band));
        EXPECT_TRUE(game.sees(numbered("Char_Hairband%d.png", band)));
        // Time for the completion to arrive after a choice, in this round or a later one.
        game.wait(4.5f);
        game.tap(kCentre);  // Any lifted finger ends the lock that the completion sets.
        game.wait(0.4f);
    }
    // Ten choices in a row must leave one popup and not one for each band.
    EXPECT_EQ(game.countInView("GameOver/gameOverPopup.png"), 1);
}

}  // namespace
