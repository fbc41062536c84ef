/*
 * Puts make-up on her face item by item and checks the result both by the pictures in sight and by
 * comparing screenshots. A test opens a category, taps a thumbnail and measures the share of a
 * rectangle that has changed. The fixture's tap goes through the harness, while game.tap is used
 * where two taps must follow each other at once. An item stays on until it is tapped again, so
 * tests that compare with an earlier image depend on what is still worn.
 */
#include "Classes/MakeUp/MakeUpCategory.h"
#include "tests/activities/ActivityTest.h"

namespace {

constexpr Rect kFace{440, 260, 820, 680};

class MakeUp : public ActivityTest {
protected:
    MakeUp() : ActivityTest(kMakeUp) { game.wait(1); }

    void open(MakeUpCategory category) { harness::openCategory(game, numbered("MV_MainPanel_Obj_%d.png", category)); }
    void tap(MakeUpCategory category, int item) { harness::tapThumbnail(game, thumbnailOf(category, item)); }
};

TEST_F(MakeUp, CompletesOnceAndTheLookIsThereOnTheNextVisit) {
    game.screenshot("make-up-start");
    game.checkEveryFrame();
    harness::playMakeUp(game);
    // Tapped after the activity is complete: it must not complete a second time, yet the next
    // visit must show sticker 3, with item 2 in the other categories.
    tap(kStickers, 3);
    game.wait(3);
    EXPECT_EQ(game.countInView("GameOver/gameOverPopup.png"), 1);
    EXPECT_EQ(game.audio.timesPlayed("IT LOOKS SO COOL .mp3"), 1);

    harness::leaveActivity(game);
    game.open(kMakeUp);
    game.screenshot("make-up-next-visit");
    for (const MakeUpCategory category : kMakeUpCategories) {
        EXPECT_TRUE(game.sees(facePictureOf(category, category == kStickers ? 3 : 2))) << category;
    }
    EXPECT_TRUE(game.sees("makeup_clip_art_3.png") && !game.sees("Phase_5Eye_Ball.png"));
    EXPECT_EQ(game.where(facePictureOf(kLashes, 2)).y, 474);
}

TEST_F(MakeUp, EveryItemOnBothPagesChangesHerFace) {
    const std::map<MakeUpCategory, int> counts{{kLashes, 8}, {kLipstick, 8},  {kEyebrows, 8}, {kBlusher, 7},
                                               {kLenses, 6}, {kEyeShadow, 7}, {kStickers, 6}};
    for (const auto& [category, count] : counts) {
        open(category);
        for (int item = 1; item <= count; ++item) {
            const Image before = game.look();
            tap(category, item);
            game.wait(0.5f);
            EXPECT_TRUE(game.sees(facePictureOf(category, item)));
            // A picture may count as seen and still be covered or faint, so the pixels must change
            // too: 0.001 of this 380 by 420 rectangle is about 160 square units.
            EXPECT_GT(shareChanged(before, game.look(), kFace), 0.001) << category << ' ' << item;
        }
        // prewe.png turns to the later page, so once the last item is reached it must not be lit.
        EXPECT_FALSE(harness::isLit(game, "prewe.png"));
        // A second tap takes the last item off, so the next category is compared on a face without
        // it.
        tap(category, count);
    }
}

TEST_F(MakeUp, AnItemTappedAgainComesOffButNotWithinThePause) {
    const Image bare = game.look();
    for (const MakeUpCategory category : {kLashes, kLenses, kStickers}) {
        open(category);
        game.tap(thumbnailOf(category, 1));
        // Comes at once after the first tap and must be ignored, so the item is still on 0.4
        // seconds later. The tap at the end of the round does take it off.
        game.tap(thumbnailOf(category, 1));
        game.wait(0.4f);
        EXPECT_TRUE(game.sees(facePictureOf(category, 1)));
        tap(category, 1);
    }
    game.wait(1);
    EXPECT_EQ(shareChanged(bare, game.look(), kFace), 0);
}

// One lens picture is shown twice, at 0.7 and at 0.9. Both eyes must still show one size of sign, and the smaller
// copy must not show beside her left eye.
TEST_F(MakeUp, ALensLooksAlikeInBothEyesAndNowhereElse) {
    constexpr Point kLeftPupil{580.7f, 456.7f};
    constexpr Point kRightPupil{679.3f, 453.3f};
    const auto pupil = [](Point centre) { return Rect{centre.x - 11, centre.y - 13, centre.x + 11, centre.y + 13}; };
    constexpr Rect kLeftTemple{478, 428, 534, 492};
    const Image bare = game.look();
    open(kLenses);
    for (int item = 1; item <= 6; ++item) {
        tap(kLenses, item);
        game.wait(2);
        const Image worn = game.look();
        const float left = shareChanged(bare, worn, pupil(kLeftPupil));
        const float right = shareChanged(bare, worn, pupil(kRightPupil));
        EXPECT_GT(right, 0.1) << item;
        // The shares may differ by 15 percent: 0.38 against 0.40 gives 0.95 and passes, 0.30
        // against 0.40 gives 0.75 and fails. The check before it keeps two nearly unchanged eyes
        // from passing as alike.
        EXPECT_NEAR(left / right, 1, 0.15) << item;
        EXPECT_EQ(shareChanged(bare, worn, kLeftTemple), 0) << item;
    }
}

TEST_F(MakeUp, APromptIsSpokenOnceAndChoosingACategoryTurnsBackToItsFirstPage) {
    open(kBlusher);
    game.tap("prewe.png");
    EXPECT_TRUE(game.sees(thumbnailOf(kBlusher, 7)) && !game.sees(thumbnailOf(kBlusher, 4)));
    game.tap("panel_next.png");
    EXPECT_TRUE(game.sees(thumbnailOf(kBlusher, 4)));
    game.wait(0.5f);
    game.tap("prewe.png");
    // Opened again while the later page is showing, so item 1 in sight means the page was turned
    // back. This second opening must not repeat the prompt.
    open(kBlusher);
    EXPECT_TRUE(game.sees(thumbnailOf(kBlusher, 1)));
    EXPECT_EQ(game.audio.timesPlayed("select a nice shade of blusher.mp3"), 1);
}

}  // namespace
