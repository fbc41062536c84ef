#include "Classes/FaceSpa/Phase_1.h"
#include "tests/activities/ActivityTest.h"

namespace {

constexpr const char* kSoap = "Phase1_Img_Tool1.png";
constexpr const char* kShower = "Phase1_Img_Tool2.png";
constexpr const char* kBrush = "Phase1_Brush.png";
constexpr const char* kFoam = "HV_ShampooBubble.png";
constexpr const char* kFarSideLather = "Phase1_Lather_FarSide.png";
constexpr Point kForehead{540, 560};
constexpr Point kChin{540, 350};

class FaceSpa : public ActivityTest {
protected:
    FaceSpa() : ActivityTest(kFaceSpa) {}
};

TEST_F(FaceSpa, IsPlayedToItsEndWithEveryInstructionSpoken) {
    game.wait(5);
    game.screenshot("face-spa-start");
    game.checkEveryFrame();
    harness::playFaceSpa(game);
    const std::map<std::string, int> spoken{{"IT'S TIME FOR THE SPA TREATMENT.mp3", 1},
                                            {"USE THE SOAP .mp3", 1},
                                            {"SHOWER TIME .mp3", 2},
                                            {"WIPE IT NICELY .mp3", 1},
                                            {"USE THE FACE MASK .mp3", 1},
                                            {"WOW EYE MASK .mp3", 1},
                                            {"SHAPE UP THE EYE BROWS .mp3", 1},
                                            {"tweezer.mp3", 10},
                                            {"FEELING FRESH .mp3", 1}};
    for (const auto& [line, times] : spoken) EXPECT_EQ(game.audio.timesPlayed(line), times) << line;
    EXPECT_THAT(game.audio.loops(), IsEmpty());
    EXPECT_FALSE(game.sees(kFoam) || game.sees(kFarSideLather) || game.sees("Phase1_Dirt_mask.png") ||
                 game.sees("1Char_EyebrowHairL1.png"));
}

TEST_F(FaceSpa, NothingIsLiveUntilTheFirstHintAndThenOnlyTheSoap) {
    game.wait(4);
    game.drag(game.where(kSoap), kForehead);
    game.wait(1);
    game.drag(game.where(kShower), kForehead);
    EXPECT_EQ(game.audio.timesPlayed("tap button.mp3"), 0);
    EXPECT_TRUE(harness::isLit(game, kSoap));
}

TEST_F(FaceSpa, SoapPutDownEarlyKeepsItsFoam) {
    game.wait(5);
    game.drag(game.where(kSoap), kForehead);
    game.wait(0.5f);
    const int lit = game.countInView(kFoam);
    ASSERT_GT(lit, 0);
    EXPECT_TRUE(game.sees("char_Sad.png") && game.sees("Setting_2.png"));
    EXPECT_EQ(progress(), 4 * lit);
    game.drag(game.where(kSoap), kChin);
    game.wait(0.5f);
    EXPECT_GT(game.countInView(kFoam), lit);
}

TEST_F(FaceSpa, HerBrowsMoveWithHerFace) {
    game.wait(5);
    EXPECT_TRUE(game.sees("1Eyebrow_Sad.png"));
    game.press(game.where(kSoap));
    game.wait(0.1f);
    EXPECT_TRUE(game.sees("1Eyebrow_Normal.png"));
    game.lift();
    EXPECT_TRUE(game.sees("1Eyebrow_Sad.png"));
    playUntil([&] { return harness::isLit(game, kShower); });
    EXPECT_TRUE(game.sees("1Eyebrow_Happy.png") || game.sees("1Eyebrow_Normal.png"));
    game.press(game.where(kShower));
    game.slideTo({700, 600});
    EXPECT_TRUE(game.sees("1Eyebrow_Surprised.png") && game.sees("char_oo(Cool).png"));
}

TEST_F(FaceSpa, TheSoapLathersHerFarCheekTooAndTheShowerRinsesItOff) {
    constexpr Rect kFarCheek{620, 430, 650, 455};
    game.wait(5);
    game.drag(game.where(kSoap), kForehead);
    EXPECT_FALSE(game.sees(kFarSideLather));
    game.wait(1);
    const Image bare = game.look();
    playUntil([&] { return harness::isLit(game, kShower); });
    EXPECT_GT(shareChanged(bare, game.look(), kFarCheek), 0.8);
    playUntil([&] { return harness::isLit(game, "Phase1_Towel_btn.png"); });
    EXPECT_FALSE(game.sees(kFarSideLather) || game.sees(kFoam));
}

TEST_F(FaceSpa, TheShowerWashesUnderARestingFingerAndFallsSilentWhenPutDown) {
    playUntilLit(kShower);
    game.press(game.where(kShower));
    game.moveTo({700, 600});
    game.wait(26);
    EXPECT_GT(progress(), 0);
    EXPECT_THAT(game.audio.loops(), ElementsAre("Shower.mp3"));
    game.lift();
    EXPECT_THAT(game.audio.loops(), IsEmpty());
}

TEST_F(FaceSpa, TheShowerFallsSilentWhenItsWorkIsDoneThoughTheFingerStaysDown) {
    rinse(kShower, {650, 330, 740, 500}, "Phase1_Towel_btn.png");
    EXPECT_THAT(game.audio.loops(), IsEmpty());
}

TEST_F(FaceSpa, TheMaskShowsOnlyWhereTheBrushHasBeenAlsoAfterABanner) {
    constexpr Rect kBrow{520, 600, 560, 620};
    constexpr Rect kCheek{600, 440, 630, 460};
    playUntilLit(kBrush);
    game.wait(2);
    const Image bare = game.look();
    showBanner();
    game.press(game.where(kBrush));
    game.lift();
    game.wait(0.5f);
    EXPECT_LT(shareChanged(bare, game.look(), kBrow), 0.1);

    game.press(game.where(kBrush));
    for (const Point point : {Point{900, 700}, {626, 660}, {626, 510}, {626, 660}, {900, 700}}) game.slideTo(point);
    game.lift();
    game.wait(0.5f);
    EXPECT_GT(shareChanged(bare, game.look(), kBrow), 0.9);
    EXPECT_LT(shareChanged(bare, game.look(), kCheek), 0.1);
}

TEST_F(FaceSpa, LeavingDuringTheClockSilencesItAndTheNextVisitWorks) {
    playUntil([&] { return game.sees("PopUp_Bg.png"); });
    EXPECT_THAT(game.audio.loops(), ElementsAre("Clock Timer.mp3"));
    game.pressBack();
    EXPECT_THAT(game.audio.loops(), IsEmpty());
    game.open(kFaceSpa);
    game.wait(5);
    game.drag(game.where(kSoap), kForehead);
    EXPECT_GT(progress(), 0);
}

}  // namespace
