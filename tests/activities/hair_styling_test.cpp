/*
 * Plays the hair styling activity by touch and checks what the screen, the sprites and the audio
 * log then hold. The fixture's constructor opens the activity and waits 3.1 seconds, so each test
 * starts from there. Tests reach a later step through playUntil and playUntilLit, or by combing
 * out both knots, and then touch a tool while something is still moving. They share one state with
 * the game, whether the stage takes input: deliver leaves it off and waitForInput waits for its
 * return. The waits are part of what is tested, since a changed one can move a touch out of its
 * moment.
 */
#include "Classes/HelperClasses/TextLookup.h"
#include "engine/text/Label.h"
#include "tests/activities/ActivityTest.h"

namespace {

constexpr const char* kComb = "p6_Comb.png";
constexpr const char* kScissors = "p6_Sissor.png";
constexpr const char* kStraightener = "p6_Straightner.png";
constexpr const char* kCurler = "p6_Comb_2.png";
constexpr const char* kColours = "p6_Bottle.png";
constexpr const char* kPopup = "p6_Panel2.png";
constexpr const char* kBrush = "p6_use_Brush.png";
constexpr const char* kBrushButton = "p6_hair_dye_brush.png";
constexpr Point kLock{680, 477};  // Where the finger is when the scissors reach it.

class HairStyling : public ActivityTest {
protected:
    HairStyling() : ActivityTest(kHairStyling) { game.wait(3.1f); }

    // Stays void because ASSERT_TRUE returns from the function it stands in: a failure here ends
    // the helper, not the test that called it.
    void openPopup() {
        game.tap(kColours);
        game.wait(1.7f);
        ASSERT_TRUE(game.sees(kPopup));
    }
    /// Carries a tool to where it goes on by itself, and lifts the finger while input is off.
    void deliver(const std::string& tool, Point to) {
        game.press(game.where(tool));
        // Input going off is the sign that the tool has been taken over, so the slide stops there
        // with the finger still down. The assertion catches a slide that ended without it.
        game.slideTo(to, [] { return !stage().inputEnabled(); });
        ASSERT_FALSE(stage().inputEnabled());
        game.lift();
    }
    /// A second after this, a timer switches input on, whatever is happening then.
    void combOutBothKnots() {
        game.press(game.where(kComb));
        // One press carries the comb through both knots, so picking it up counts as a single tap
        // in the tests that count taps. Each knot's place is read before its picture goes.
        for (const char* picture : {"p6_durt_Left.png", "p6_durt_Right.png"}) {
            const Point knot = game.where(picture);
            game.scribble({knot, knot + Point{0, 60}}, [&] { return !game.sees(picture); });
        }
        game.lift();
    }
    void waitForInput() {
        game.waitUntil([] { return stage().inputEnabled(); }, "input", 1);
    }
};

TEST_F(HairStyling, IsPlayedToItsEndWithEveryInstructionSpoken) {
    game.screenshot("hair-styling-start");
    game.checkEveryFrame();
    harness::playHairStyling(game);
    // Exactly one play is asked for, so a line left out and a line repeated both fail. The odd
    // spaces and spellings belong to the names looked up.
    for (const char* line :
         {"COMB IT PROPERLY .mp3", "CUT IT PROPERLY.mp3", "USE THE STRAIGTNER .mp3", "STRAIGHT HAIR LOOKS SO COOL .mp3",
          "USE THE CURLER .mp3", "TIME TO APPLY THE COLOR .mp3", "add the ingrediants.mp3", "apply the hair color .mp3",
          "pick a nice hair band.mp3", "kitty laugh.mp3"}) {
        EXPECT_EQ(game.audio.timesPlayed(line), 1) << line;
    }
    EXPECT_EQ(game.audio.timesPlayed("kitty sad.mp3"), 0) << "a lift while input is off is no early put-down";
    EXPECT_EQ(game.audio.timesPlayed("Hair style brush.mp3"), 8);
    EXPECT_EQ(game.sprite("p6_hair_color_part9.png").colour(), (Colour{98, 255, 229}));
    EXPECT_TRUE(game.sees("P6_Step_8.png") && game.sees("p6_bow_Use_12.png") && !game.sees("p6_Cut_5.png"));
    EXPECT_GT(game.host.timesCalled("multitouchon"), 0);
}

TEST_F(HairStyling, ACombLetGoKeepsItsWorkAndComesBackToTheFingerAtOnce) {
    const Point rack = game.where(kComb);
    game.drag(rack, {378, 440});
    // Opacity measures the work left on the knot. The first drag must bring it below kOpaque and
    // the second lower still, which shows that the lift did not undo the first.
    const int knot = game.sprite("p6_durt_Left.png").opacity();
    ASSERT_LT(knot, kOpaque);
    waitForInput();
    EXPECT_TRUE(game.sees("p6_Char_Sad.png"));
    // Pressed at the rack point read at the start, not at the comb's present place, so the comb
    // has to answer there as soon as input is back.
    game.drag(rack, {378, 440});
    EXPECT_LT(game.sprite("p6_durt_Left.png").opacity(), knot);
}

TEST_F(HairStyling, ScissorsCaughtOnTheirWayHomeStayWithTheFinger) {
    combOutBothKnots();
    game.wait(0.8f);
    const Point rack = game.where(kScissors);
    game.press(rack);
    // This point is about 500 units from kLock (380 on one axis, 327 on the other), so the
    // scissors are let go well away from the hair.
    game.moveTo({300, 150});
    game.lift();
    waitForInput();
    const Point caught = game.where(kScissors);
    ASSERT_GT(distance(caught, rack), 50) << "they are home already";
    game.press(caught);
    game.moveTo({300, 150});
    // Half a second gives a homeward move that was not stopped the time to pull the scissors away
    // from the finger.
    game.wait(0.5f);
    EXPECT_LT(distance(game.where(kScissors), {300, 150}), 50);
}

TEST_F(HairStyling, TheScissorsCannotBeTakenWhileTheirBladesCut) {
    combOutBothKnots();
    game.wait(0.8f);
    game.press(game.where(kScissors));
    game.moveTo(kLock);
    game.lift();
    waitForInput();
    ASSERT_FALSE(game.sees(kScissors)) << "the cut is over already";
    // The scissors are out of sight here, so their place comes from the sprite itself. The press
    // lands on the hidden tool, and the tap count below shows that it was not picked up.
    game.press(game.where(game.sprite(kScissors)));
    game.moveTo(kLock);
    EXPECT_EQ(game.audio.timesPlayed("tap button.mp3"), 2) << "the comb, and the scissors once";
    game.lift();
    game.wait(2);
    EXPECT_EQ(game.audio.timesPlayed("scissor cut.mp3"), 1);
    EXPECT_TRUE(harness::isLit(game, kStraightener));
}

TEST_F(HairStyling, TheStraightenerCannotBeTakenWhileItsPlatesPress) {
    playUntilLit(kScissors);
    deliver(kScissors, kLock);
    game.wait(0.75f);
    game.press(game.where(kStraightener));
    game.moveTo({705, 435});
    game.lift();
    // Input comes back by the timer of the earlier cut while the plates are pressing. That is the
    // moment to try the straightener again; the single sound and the lit curler show that the try
    // changed nothing.
    game.waitUntil([] { return stage().inputEnabled(); }, "the timer left from the cut", 1);
    game.drag(game.where(game.sprite(kStraightener)), {705, 435});
    game.wait(8);
    EXPECT_EQ(game.audio.timesPlayed("hair straightener.mp3"), 1);
    EXPECT_TRUE(harness::isLit(game, kCurler));
}

TEST_F(HairStyling, ThePopupHasItsTitleAndEachWayOutLeavesTheBottleLive) {
    playUntilLit(kColours);
    for (const int language : {2, 10, 13, 15, 19, 26, 29, 34, 41, 54}) {
        chooseLanguage(language);
        openPopup();
        const Label& title = *game.all<Label>().at(0);
        EXPECT_EQ(title.text(), YorbMultiLanguageString("Choose Hair Color"));
        EXPECT_LE(title.size().width, 400) << title.text();
        // The home button is tapped under the open popup and must not leave the activity, for the
        // loop goes on in it. Then even languages close by the button and odd ones by the back
        // key, five of each. The next round's openPopup shows that the bottle still answers.
        game.tap("Setting_2.png");
        language % 2 == 0 ? game.tap("Paint_Close.png") : game.pressBack();
        game.wait(1.6f);
        ASSERT_FALSE(game.sees(kPopup) || game.sees("p6_bottle_buch.png"));
    }
}

TEST_F(HairStyling, LeavingAsThePopupOpensDoesNotDeadenTheHomeButtons) {
    playUntilLit(kColours);
    game.tap(kColours);
    // Far shorter than the 1.7 seconds openPopup allows, so the activity is left while the popup
    // is still opening. Leaving the next activity too shows that nothing of it stays behind to
    // block a home button.
    game.wait(0.3f);
    game.tap("Setting_2.png");
    game.waitFor<LEvel_2>();
    game.open(kMakeUp);
    game.tap("Setting_2.png");
    game.waitFor<LEvel_2>();
}

TEST_F(HairStyling, TheTippedFlaskEmptiesAsTheGlassFills) {
    playUntilLit(kColours);
    openPopup();
    game.tap("p6_color_Bottle_4.png");
    game.wait(1.6f);
    game.tap("p6_bottle_buch.png");
    const Sprite& flask = game.sprite("p6_sd_Object-4.png");
    deliver("p6_sd_Object-4.png", {1030, 240});
    // The upper half of the tipped flask, away from the stream that leaves its mouth.
    const auto greenAbove = [&] {
        const Point middle = game.where(flask);
        const Image frame = game.look();
        int green = 0;
        int looked = 0;
        // The samples lie two units apart, 33 columns by 16 rows or about 528 in all, and the
        // result is the share that is green. The middle is read anew at each call, so the patch
        // follows the flask.
        for (float x = middle.x - 25; x < middle.x + 40; x += 2) {
            for (float y = middle.y + 4; y < middle.y + 36; y += 2, ++looked) {
                const Pixel pixel = game.pixelAt(frame, {x, y});
                green += pixel.green > 180 && pixel.red < 170 && pixel.blue < 120 ? 1 : 0;
            }
        }
        return static_cast<float>(green) / static_cast<float>(looked);
    };
    game.wait(0.3f);
    const float full = greenAbove();
    game.wait(1.2f);
    const float poured = greenAbove();
    EXPECT_GT(full, 0.5f);
    // Measured against the first look, not a fixed share: if 0.6 was green at first, less than
    // 0.15 may be left 1.2 seconds later.
    EXPECT_LT(poured, full / 4) << "the flask is still full as it turns back";
}

TEST_F(HairStyling, TheDyeBrushIsTakenOnlyWhileItCanBeSeenAndKeepsItsPaint) {
    playUntilLit(kBrushButton);
    deliver(kBrushButton, {950, 320});
    game.wait(2.5f);
    game.drag(game.where(kBrush), {350, 640});
    const float painted = progress();
    ASSERT_GT(painted, 0);
    game.wait(0.3f);
    ASSERT_FALSE(game.sees(kBrush));
    const Sprite& brush = game.sprite(kBrush);
    // A point just inside the corner of the hidden brush's box, because a press on the button
    // would rightly take the brush.
    game.press({brush.box().right - 5, brush.box().top - 5});
    EXPECT_FALSE(game.sees(kBrush)) << "taken where it lies unseen, beside its button";
    game.lift();
    game.press(game.where(kBrushButton));
    game.slideTo({350, 640});
    EXPECT_GT(progress(), painted);

    game.scribble(harness::zigzag({180, 300, 520, 700}), [&] { return harness::isLit(game, "p6_Bow.png"); });
    game.lift();
    // Pressed straight after the lift that ends the painting, while the brush is still in sight.
    // It must go on home and be hidden 0.3 seconds later.
    game.press(game.where(kBrush));
    game.wait(0.3f);
    EXPECT_FALSE(game.sees(kBrush)) << "caught on its way home after its work was done";
    game.lift();
    game.press(game.where(game.sprite(kBrush)));
    // The panel hides while a tool is held, so seeing its home button shows that this press took
    // nothing.
    EXPECT_TRUE(game.sees("Setting_2.png") && !game.sees(kBrush));
}

TEST_F(HairStyling, EachBowGoesOnAndComesOffAndSheCompletesOnce) {
    playUntil([&] { return game.sees("p6_Panel3.png"); });
    for (int bow = 1; bow <= 6; ++bow) {
        game.tap(numbered("p6_bow_thumb_%d.png", bow));
        EXPECT_TRUE(game.sees(numbered("p6_bow_Use_1%d.png", bow)));
        game.wait(1.5f);
    }
    // The sixth bow is on from the last round, so this tap takes it off: p6_bow_Use_16.png must be
    // gone. The colour bottle must no longer open its popup, and all these changes may bring up
    // only one completion popup.
    game.tap("p6_bow_thumb_6.png");
    game.tap(kColours);
    game.wait(3);
    EXPECT_FALSE(game.sees("p6_bow_Use_16.png") || game.sees(kPopup));
    EXPECT_EQ(game.countInView("GameOver/gameOverPopup.png"), 1);
}

}  // namespace
