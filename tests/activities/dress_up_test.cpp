/*
 * Plays the dressing activity with simulated touches and checks what is in view, what was heard,
 * the saved hues and the pixels of rendered frames. The fixture lets the scene run before each
 * test body, and its helpers turn a garment and an item number into the picture names that the
 * harness taps or looks for. Item 0 is the bare state of a garment, so wearable items count from
 * 1. Some tests read colours from a frame; others work on grids of opaque pixels made from the
 * picture files, for which the stage supplies only the position of a layer.
 */
#include <fstream>

#include "Classes/DressUp/Wardrobe.h"
#include "Classes/QeltSpriteWithHue.h"
#include "engine/widgets/Slider.h"
#include "tests/activities/ActivityTest.h"

namespace {

constexpr Rect kKitten{460, 20, 990, 760};
constexpr Point kSnapshotButton{1004, 720};
constexpr int kStageWidth = 1280;  // From x = -128.
constexpr int kStageHeight = 768;

class DressUp : public ActivityTest {
protected:
    DressUp() : ActivityTest(kDressUp) { game.wait(3.1f); }

    // Garments count from 0 and the button pictures from 1: the garment with value 3 is opened by
    // main_panal_4.png.
    void open(Garment garment) { harness::openCategory(game, numbered("main_panal_%d.png", garment + 1)); }
    void tap(Garment garment, int item) { harness::tapThumbnail(game, numbered(railOf(garment).thumbnails, item)); }
    bool wears(Garment garment, int item) { return game.sees(numbered(railOf(garment).worn, item)); }
    const Slider& slider() { return *game.all<Slider>().at(0); }
    // Drops the knob on the point that where() gives for the slider itself, so each call aims at
    // the same hue, for the bag about 3.4.
    void slideHue() { game.drag(game.where("hue_slider_scroll_btn_sel.png"), game.where(slider())); }

    /// The mean colour on screen of a patch of her skirt, wherever she stands.
    std::array<int, 3> skirtColour() {
        // The patch is given in the space of the node that holds her hand. When another scene
        // moves or scales that node, the same coordinates still fall on the skirt.
        const Transform toWorld = game.sprite("Dress_char_hand.png").parent()->toWorld();
        const Image frame = game.look();
        std::array<int, 3> sum{};
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 10; ++column) {
                // Ten by ten samples, 5 units apart, cover x 700 to 745 and y 280 to 325; hence
                // the division by 100 below, which drops fractions.
                const Point onSkirt{700.0f + 5 * column, 280.0f + 5 * row};
                const Pixel pixel = game.pixelAt(frame, game.screen().toLocal(toWorld.apply(onSkirt)));
                sum = {sum[0] + pixel.red, sum[1] + pixel.green, sum[2] + pixel.blue};
            }
        }
        return {sum[0] / 100, sum[1] / 100, sum[2] / 100};
    }
    std::filesystem::path snapshot() { return game.folder() / "Image_Save.png"; }

    /// Where a picture would have ink on her, shown by the layer that now shows `shownBy`: a grid of the stage, a
    /// cell a unit, from x = -128 and y = 0 up.
    std::vector<bool> inkOf(const std::string& picture, const std::string& shownBy) {
        const Image image = loadPng(game.assetFolder / picture).value();
        // The layer must be showing `shownBy` at the time of the call. The picture itself need not
        // be on stage, as only its file is read.
        const Point centre = game.sprite(shownBy).position();
        std::vector<bool> ink(kStageWidth * kStageHeight);
        for (int row = 0; row < image.height; ++row) {
            for (int x = 0; x < image.width; ++x) {
                // The added 128 moves stage x to a column from 0. A picture 100 wide centred at x
                // = 700 starts at 700 - 50 + 0 + 128 = 778, the cell of x = 650.
                const int column = static_cast<int>(centre.x - image.width / 2.0f) + x + 128;
                // Picture rows go down while y goes up. With a height of 200 and a centre at y =
                // 300, row 0 lands on 399 and row 199 on 200.
                const int y = static_cast<int>(centre.y + image.height / 2.0f) - row - 1;
                // Pixels beyond the stage are dropped, and only those more than half opaque count
                // as ink, so soft edges are left out.
                if (column >= 0 && column < kStageWidth && y >= 0 && y < kStageHeight && image.at(x, row).alpha > 128)
                    ink[y * kStageWidth + column] = true;
            }
        }
        return ink;
    }
    // Asks for the layer by its item 0, so the garment must be off when this is called.
    std::vector<bool> inkOf(Garment garment, int item) {
        return inkOf(numbered(railOf(garment).worn, item), numbered(railOf(garment).worn, 0));
    }
    /// The lowest and the highest row with ink over her legs (x 672 to 710 and 738 to 776), if any.
    static std::optional<std::pair<int, int>> rowsOverLegs(const std::vector<bool>& ink) {
        std::optional<std::pair<int, int>> rows;
        for (int y = 0; y < kStageHeight; ++y) {
            for (int x = 672; x <= 776; ++x) {
                // The columns from 711 to 737, between her legs, are skipped, so ink that hangs
                // only there does not count.
                if ((x <= 710 || x >= 738) && ink[y * kStageWidth + x + 128]) {
                    // Rows are visited upwards, so the first hit stays the lowest and each later
                    // one becomes the highest: hits at 40, 41 and 90 end as {40, 90}.
                    rows = rows ? std::pair{rows->first, y} : std::pair{y, y};
                    break;
                }
            }
        }
        return rows;
    }
};

TEST_F(DressUp, IsPlayedToItsEndAndSheSaysThankYouOnce) {
    game.screenshot("dress-up-start");
    game.checkEveryFrame();
    harness::playDressUp(game);
    EXPECT_EQ(game.audio.timesPlayed("I AM LOOKING SO BEAUTIFUL AND GORGEOUS THANK YOU SO MUCH FOR THE HELP .mp3"), 1);
    for (const Garment garment : kGarments) {
        EXPECT_TRUE(wears(garment, 1));
        if (garment != kWings) {
            EXPECT_EQ(game.audio.timesPlayed(railOf(garment).prompt), 1);
        }
    }
}

TEST_F(DressUp, EveryItemIsPagedToChangesHerLookAndComesOffAgain) {
    // These counts follow the order of the Garment values and are not read from railOf(). An item
    // added to a rail goes untested here until its count is raised.
    constexpr PerGarment<int> kCounts{7, 15, 7, 4, 7, 9, 10};
    for (const Garment garment : kGarments) {
        open(garment);
        for (int item = 1; item <= kCounts[garment]; ++item) {
            const Image before = game.look();
            tap(garment, item);
            game.wait(0.6f);
            EXPECT_TRUE(wears(garment, item));
            // A share of 0.001 of this 530 by 740 area is about 392 square units, so even a small
            // item has to show.
            EXPECT_GT(shareChanged(before, game.look(), kKitten), 0.001) << garment << ' ' << item;
            // Completion may come in the middle of the loop; the popup is then dismissed before
            // the next thumbnail is tapped.
            if (game.completed()) game.tap("GameOver/BtnRateus.png");
        }
        EXPECT_FALSE(harness::isLit(game, "prewe.png"));
        // A second tap on the item being worn takes it off, which brings back item 0.
        tap(garment, kCounts[garment]);
        EXPECT_TRUE(wears(garment, 0));
    }
}

TEST_F(DressUp, TheSliderShowsForWhatIsWornAndRecoloursOnlyThat) {
    game.checkEveryFrame();  // A new hue is new to the frame, though nothing moved.
    EXPECT_FALSE(Game::inView(slider()));
    tap(kBag, 1);
    game.wait(3);
    const Image before = game.look();
    slideHue();
    EXPECT_NEAR(Dress_bag_color, 3.4, 0.1);
    EXPECT_GT(shareChanged(before, game.look(), {780, 200, 920, 340}), 0.1);
    // This area ends at x = 780, where the bag's begins. Not one pixel of it may change, so the
    // slide must leave the dress alone.
    EXPECT_EQ(shareChanged(before, game.look(), {600, 380, 780, 760}), 0);

    open(kShoes);
    EXPECT_FALSE(Game::inView(slider()));
    open(kBag);
    // Coming back to the bag must bring back its own hue, while choosing another bag below starts
    // again from the fresh one.
    EXPECT_NEAR(slider().value(), 3.4, 0.1);
    tap(kBag, 2);
    EXPECT_EQ(Dress_bag_color, kFreshHue);
}

TEST_F(DressUp, TheOutfitFollowsHerToEveryBackdropAndTheAwardUntilTheTitleScreen) {
    const auto expectColour = [&](const std::array<int, 3>& wanted) {
        // Each channel may be off by 12: for a dyed value of 120, anything from 108 to 132 passes.
        EXPECT_THAT(skirtColour(), testing::Pointwise(testing::FloatNear(12), wanted));
    };
    open(kDress);
    tap(kDress, 12);
    slideHue();
    game.wait(1);
    const auto dyed = skirtColour();
    game.tap("Setting_7.png");
    game.open(kBackdrop);
    for (int backdrop = 1; backdrop <= 4; ++backdrop) {
        game.wait(2);
        expectColour(dyed);
        game.tap(Point{880, 284});
    }
    game.pressBack();
    game.open(kAward);
    expectColour(dyed);

    game.wait(3.1f);
    game.pressBack();
    game.goToMap();
    // Back.png on the map leads to the title screen, which clears the outfit. The award opened
    // next must therefore show item 0 and the fresh hue.
    game.tap("Back.png");
    game.open(kAward);
    EXPECT_TRUE(wears(kDress, 0));
    EXPECT_EQ(Dress_dress_color, kFreshHue);
}

TEST_F(DressUp, EveryHemEndsAboveEveryShoeSoThatNoShoeIsDrawnOverASkirt) {
    int lowestHem = kStageHeight;
    for (int dress = 1; dress <= railOf(kDress).itemCount; ++dress) {
        // value() throws when a picture has no ink over her legs, so such a dress fails the test
        // instead of being passed over.
        lowestHem = std::min(lowestHem, rowsOverLegs(inkOf(kDress, dress)).value().first);
    }
    for (int shoe = 1; shoe <= railOf(kShoes).itemCount; ++shoe) {
        // The comparison is strict: with the lowest hem at row 150, a shoe may reach row 149 but
        // not 150.
        EXPECT_LT(rowsOverLegs(inkOf(kShoes, shoe)).value().second, lowestHem) << "shoe " << shoe;
    }
}

TEST_F(DressUp, EveryPairOfWingsStaysInViewBesideEveryHairPiece) {
    std::vector<bool> her = inkOf("char_CatNew.png", "char_CatNew.png");
    for (const auto* part : {"char_CatNewFace.png", "Dress_char_hand.png"}) {
        const std::vector<bool> more = inkOf(part, part);
        // Joins body, face and hand into one outline. Wing cells behind it are left out of the
        // count, since she hides them whatever her hair.
        for (std::size_t cell = 0; cell < her.size(); ++cell) her[cell] = her[cell] || more[cell];
    }
    for (int hair = 1; hair <= railOf(kHair).itemCount; ++hair) {
        const std::vector<bool> back = inkOf(kHair, hair);
        // Hair is drawn in two layers, each with its own position, so the second is placed by its
        // own item 0.
        const std::vector<bool> front = inkOf(numbered("used_second_Hair-%d.png", hair), "used_second_Hair-0.png");
        for (int wings = 1; wings <= railOf(kWings).itemCount; ++wings) {
            const std::vector<bool> wing = inkOf(kWings, wings);
            int besideHer = 0;
            int inView = 0;
            for (std::size_t cell = 0; cell < wing.size(); ++cell) {
                if (!wing[cell] || her[cell]) continue;
                ++besideHer;
                inView += back[cell] || front[cell] ? 0 : 1;
            }
            // With 1000 wing cells beside her and 300 of them under hair, the share is 0.7 and
            // passes. Wings wholly behind her would give 0 / 0, which also fails, as no comparison
            // with NaN holds.
            EXPECT_GT(static_cast<float>(inView) / static_cast<float>(besideHer), 0.65f)
                << "hair " << hair << ", wings " << wings;
        }
    }
}

TEST_F(DressUp, SheTurnsSadWhenLeftAloneAndCheersUpAtATouch) {
    game.wait(17);
    EXPECT_TRUE(game.sees("Dress_up_char_Sad.png"));
    game.press(kCentre);
    // The finger is still down, and this wait is longer than the 17 seconds that made her sad.
    game.wait(25);
    EXPECT_TRUE(game.sees("char_mouth.png"));
}

TEST_F(DressUp, SlidingTheColourCheersHerUpAsAnyTouchDoes) {
    const auto touchesEnded = [&] {
        return std::ranges::count_if(game.log, [](const std::string& line) { return line.ends_with("*POSY"); });
    };
    tap(kBag, 1);
    game.waitUntil([&] { return game.sees("Dress_up_char_Sad.png"); }, "her sad face", 25);
    // Read just before the slide, so that the difference at the end holds only what the slide
    // itself logged.
    const auto ended = touchesEnded();
    slideHue();
    EXPECT_NEAR(Dress_bag_color, 3.4, 0.1);
    EXPECT_TRUE(game.sees("char_mouth.png") && !game.sees("Dress_up_char_Sad.png"));
    EXPECT_EQ(touchesEnded(), ended + 1);
}

// The open category's button wiggles, and at its widest turn its box reaches over the slider's edge.
TEST_F(DressUp, ATouchThatTheSliderTakesIsNoTapOnAButtonBesideIt) {
    open(kHair);
    const Sprite& icon = game.sprite("main_panal_4.png");
    const std::vector<Sprite*> buttons = game.sprites("Button.png");
    // Several buttons share Button.png; the wanted one stands exactly where the icon does.
    const Sprite& button =
        **std::ranges::find_if(buttons, [&](const Sprite* each) { return each->position() == icon.position(); });
    game.waitUntil([&] { return game.sees("Dress_up_char_Sad.png"); }, "her sad face", 25);
    game.waitUntil([&] { return std::abs(button.rotation()) > 4.9f; }, "the button's widest turn");
    // Halfway between the slider's left edge and the button's right edge: with edges at 400 and
    // 406 the touch lands on 403, inside both boxes.
    const Point strip{(slider().box().left + button.box().right) / 2, game.where(button).y};
    ASSERT_TRUE(button.contains(strip) && slider().contains(strip));
    const float hue = slider().value();
    const int taps = game.audio.timesPlayed("tap button.mp3");

    game.tap(strip);
    EXPECT_NE(slider().value(), hue);
    EXPECT_TRUE(game.sees("char_mouth.png") && !game.sees("Dress_up_char_Sad.png"));
    EXPECT_EQ(game.audio.timesPlayed("tap button.mp3"), taps);
    // A later tap must still work, so the touch that the slider took may not leave the buttons
    // locked.
    tap(kHair, 2);
    EXPECT_TRUE(wears(kHair, 2));
}

TEST_F(DressUp, TheSnapshotIsTheWholeUprightSceneInRgbAlsoUnderABanner) {
    const Image onScreen = game.look();
    game.tap(kSnapshotButton);
    EXPECT_EQ(game.host.calls.back(), "SaveImageAndroidJNI(Image_Save.png)");
    // With the first photo gone, the file read below can only come from the second tap, made under
    // the banner.
    std::filesystem::remove(snapshot());
    game.wait(3);
    showBanner();
    game.tap(kSnapshotButton);
    EXPECT_FLOAT_EQ(stage().runningScene()->scale().y, 0.85f);

    const Image photo = loadPng(snapshot()).value();
    ASSERT_EQ(photo.size(), (Size{1024, 768}));
    int unlike = 0;
    for (int row = 0; row < 768; ++row)
        unlike += std::abs(photo.at(680, row).green - onScreen.at(850, row).green) > 30 ? 1 : 0;
    EXPECT_LT(unlike, 20);
    // In a PNG the signature, the chunk's length and type, the width and the height fill bytes 0
    // to 23; bit depth and colour type follow.
    std::array<char, 26> header{};
    std::ifstream(snapshot()).read(header.data(), header.size());
    EXPECT_EQ(header[24], 8) << "bits a channel";
    EXPECT_EQ(header[25], 2) << "RGB without alpha";
}

TEST_F(DressUp, ASnapshotThatCannotBeWrittenSharesNothingAndKeepsTheEarlierOne) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // disk fills up.
    std::ofstream(snapshot()) << "earlier";
    {
        const FullDisk full;
        game.tap(kSnapshotButton);
    }
    expectProblem("Image_Save.png");
    EXPECT_EQ(game.host.timesCalled("SaveImageAndroidJNI(Image_Save.png)"), 0);
    // The length of "earlier" is 7; a file emptied or partly overwritten would have another size.
    EXPECT_EQ(std::filesystem::file_size(snapshot()), 7);
}

}  // namespace
