// A phone may take the GL context away while the game is in the background. The child must come back to the very
// picture she left, half-painted steps and written words included, and be able to go on.
#include "engine/widgets/RenderTexture.h"
#include "tests/activities/ActivityTest.h"

namespace {

using Condition = std::function<bool(const Game&)>;
using Happenings = std::vector<Game::InBackground>;
constexpr Game::InBackground aFrame = Game::InBackground::Frame;
constexpr Game::InBackground aNewContext = Game::InBackground::NewContext;
constexpr Game::InBackground aLostContext = Game::InBackground::ContextLost;
constexpr Game::InBackground anUntoldContext = Game::InBackground::ContextWithoutSurface;
constexpr Game::InBackground aSurface = Game::InBackground::Surface;
constexpr Game::InBackground aForeground = Game::InBackground::Foreground;
constexpr Game::InBackground aBackground = Game::InBackground::Background;

struct Moment {
    const char* name;
    Activity activity;
    Condition ready;
    const char* tool = nullptr;  ///< What paints, if the moment is half-way through painting.
    Rect area{};                 ///< Where it paints.
    Condition halfway{};
    Condition finished{};
    Happenings background{aNewContext};  ///< What the host does between the pause and the return.
};

Condition lit(const char* picture) {
    return [=](const Game& game) { return harness::isLit(game, picture); };
}
Condition seen(const char* picture) {
    return [=](const Game& game) { return game.sees(picture); };
}
Condition logged(const char* line) {
    return [=](const Game& game) { return game.logged(line); };
}
Condition barAt(float percent) {
    return [=](const Game& game) {
        return dynamic_cast<ProgressBar&>(game.sprite("Common_ProgressBar_1.png")).percent() >= percent;
    };
}

/// Half-way through painting the face mask, the gel or the conditioner, with frames drawn and contexts lost in the
/// background.
Moment faceMask(const char* name, Happenings background) {
    return {name,      kFaceSpa,   lit("Phase1_Brush.png"), "Phase1_Brush.png", {480, 330, 730, 570},
            barAt(50), barAt(100), std::move(background)};
}
Moment gel(const char* name, Happenings background) {
    return {name,
            kBackSpa,
            seen("p2_Rub.png"),
            "p2_Rub.png",
            {240, 260, 450, 430},
            logged("MaskCNT=28"),
            logged("MaskCNT=57"),
            std::move(background)};
}
Moment conditioner(const char* name, Happenings background) {
    return {name,      kHairSpa,   lit("3Condisner_Btn.png"), "3Condisner_Btn.png", {280, 80, 620, 580},
            barAt(50), barAt(100), std::move(background)};
}

const Moment kMoments[] = {
    faceMask("FaceMask", {aNewContext}),
    gel("Gel", {aNewContext}),
    conditioner("Conditioner", {aNewContext}),
    {"ColourPopupTitle", kHairStyling, seen("p6_Panel2.png")},
    faceMask("FaceMaskAfterAFrame", {aFrame, aNewContext}),
    faceMask("FaceMaskAfterFrames", {aFrame, aFrame, aFrame, aFrame, aFrame, aNewContext}),
    conditioner("ConditionerAfterAFrame", {aFrame, aNewContext}),
    conditioner("ConditionerAfterFrames", {aFrame, aFrame, aFrame, aFrame, aFrame, aNewContext}),
    // A phone may go through more than one context before the game comes back.
    faceMask("FaceMaskTwoContexts", {aNewContext, aNewContext}),
    faceMask("FaceMaskAFrameThenTwoContexts", {aFrame, aNewContext, aNewContext}),
    faceMask("FaceMaskAFrameBetweenTwoContexts", {aNewContext, aFrame, aNewContext}),
    faceMask("FaceMaskFramesAroundTwoContexts", {aFrame, aNewContext, aFrame, aNewContext, aFrame}),
    gel("GelTwoContexts", {aNewContext, aNewContext}),
    gel("GelFramesAroundTwoContexts", {aFrame, aNewContext, aFrame, aNewContext, aFrame}),
    conditioner("ConditionerTwoContexts", {aNewContext, aNewContext}),
    conditioner("ConditionerAFrameThenTwoContexts", {aFrame, aNewContext, aNewContext}),
    conditioner("ConditionerAFrameBetweenTwoContexts", {aNewContext, aFrame, aNewContext}),
    conditioner("ConditionerFramesAroundTwoContexts", {aFrame, aNewContext, aFrame, aNewContext, aFrame}),
    // A stock GL view runs the events that it queued with no context, or with a new one that the game has not yet
    // been told of: the game may come back with no surface, and so draw nothing, and go again. Each pair is the
    // second pause and its control without it.
    faceMask("FaceMaskBackWithNoContext", {aLostContext, aForeground, aNewContext}),
    faceMask("FaceMaskPausedAgainWithNoContext", {aLostContext, aForeground, aBackground, aNewContext}),
    gel("GelBackWithNoContext", {aLostContext, aForeground, aNewContext}),
    gel("GelPausedAgainWithNoContext", {aLostContext, aForeground, aBackground, aNewContext}),
    conditioner("ConditionerBackWithNoContext", {aLostContext, aForeground, aNewContext}),
    conditioner("ConditionerPausedAgainWithNoContext", {aLostContext, aForeground, aBackground, aNewContext}),
    faceMask("FaceMaskBackInAnUntoldContext", {anUntoldContext, aForeground, aSurface}),
    faceMask("FaceMaskPausedAgainInAnUntoldContext", {anUntoldContext, aForeground, aBackground, aSurface}),
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class NewContext : public ActivityTest, public testing::WithParamInterface<Moment> {
protected:
    NewContext() : ActivityTest(GetParam().activity) {}

    /// The share of the window's pixels that differ by more than a trace.
    static float shareChanged(const Image& one, const Image& other) {
        int changed = 0;
        for (std::size_t at = 0; at < one.pixels.size(); ++at) {
            const Pixel a = one.pixels[at];
            const Pixel b = other.pixels[at];
            changed += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > 6 ? 1 : 0;
        }
        return static_cast<float>(changed) / static_cast<float>(one.pixels.size());
    }
};

TEST_P(NewContext, ShowsTheSamePictureAndGoesOn) {
    const Moment& moment = GetParam();
    playUntil([&] { return moment.ready(game); });
    game.wait(1.5f);
    if (moment.tool != nullptr) {
        game.press(game.where(moment.tool));
        game.scribble(harness::zigzag(moment.area), [&] { return moment.halfway(game); });
    }
    const Image before = game.look();

    game.comeBackAfter(moment.background);
    EXPECT_EQ(shareChanged(before, game.look()), 0);
    EXPECT_EQ(Texture::holdings().keptDrawings, 0) << "the copies go once the game has drawn in the foreground";
    if (moment.tool == nullptr) return;

    game.scribble(harness::zigzag(moment.area), [&] { return moment.finished(game); });
    EXPECT_GT(shareChanged(before, game.look()), 0.01f) << "painting goes on";
}

INSTANTIATE_TEST_SUITE_P(Moments, NewContext, testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

class SameContext : public ActivityTest {
protected:
    SameContext() : ActivityTest(kFaceSpa) {}
};

// The copies are worth keeping only until the game draws in the foreground with the context that they were made for.
TEST_F(SameContext, TheKeptDrawingsGoOnceTheGameHasDrawnInTheForeground) {
    playUntil([&] { return harness::isLit(game, "Phase1_Brush.png"); });
    game.press(game.where("Phase1_Brush.png"));
    game.scribble(harness::zigzag({480, 330, 730, 570}), [&] { return barAt(50)(game); });
    const Image before = game.look();

    game.engine().enterBackground();
    for (int frame = 0; frame < 3; ++frame) game.engine().draw();
    game.engine().surfaceReady(harness::kWindow);  // A phone gives a new surface, in the same context.
    EXPECT_GT(Texture::holdings().keptDrawings, 0) << "kept through the frames drawn in the background";
    game.engine().enterForeground();
    EXPECT_GT(Texture::holdings().keptDrawings, 0) << "kept until the game draws";
    EXPECT_TRUE(before.pixels == game.look().pixels);
    EXPECT_EQ(Texture::holdings().keptDrawings, 0);
}

// Coming back with no surface draws nothing, so the copies of the first pause are still kept at the second; the
// second must copy what the child painted in between, and not bring back what was there before.
TEST_F(SameContext, ADrawingPaintedOnBetweenTwoPausesComesBackAsItIsNow) {
    playUntil([&] { return harness::isLit(game, "Phase1_Brush.png"); });
    game.press(game.where("Phase1_Brush.png"));
    game.scribble(harness::zigzag({480, 330, 730, 570}), [&] { return barAt(25)(game); });
    game.engine().enterBackground();
    game.engine().enterForeground();
    game.scribble(harness::zigzag({480, 330, 730, 570}), [&] { return barAt(50)(game); });
    const std::vector<RenderTexture*> canvases = game.all<RenderTexture>();
    ASSERT_FALSE(canvases.empty());
    std::vector<Image> now;
    for (const RenderTexture* canvas : canvases) now.push_back(canvas->read());

    game.comeBackAfter({aLostContext, aNewContext});
    for (std::size_t at = 0; at < canvases.size(); ++at) EXPECT_TRUE(now[at].pixels == canvases[at]->read().pixels);
}

}  // namespace
