#include <limits>
#include <set>

#include "tests/activities/ActivityTest.h"

namespace {

class PuttingDown : public ActivityTest, public testing::WithParamInterface<Activity> {
protected:
    PuttingDown() : ActivityTest(GetParam()) { game.wait(5); }

    /// Everything bright, small and within reach, but for the home button.
    std::set<std::string> onOffer() {
        std::set<std::string> pictures;
        for (const Sprite* sprite : game.all<Sprite>()) {
            const std::string& picture = sprite->picture();
            if (picture.starts_with("Setting_")) continue;
            if (Game::inView(*sprite) && sprite->opacity() == kLive && sprite->box().width() < 300 &&
                game.reachable(game.where(*sprite))) {
                pictures.insert(picture);
            }
        }
        return pictures;
    }
};

// A tap picks a tool up and lets it go at once. The monkey does that to some tools; this does it to each.
TEST_P(PuttingDown, EachToolAsSoonAsItIsOfferedLeavesNoDeadEnd) {
    std::set<std::string> before;
    playUntil([&] {
        game.wait(1.5f);
        const std::set<std::string> now = onOffer();
        for (const std::string& picture : now) {
            if (before.contains(picture) || !onOffer().contains(picture) || game.completed()) continue;
            game.tap(picture);
            game.wait(0.5f);
        }
        before = now;
        return false;
    });
    EXPECT_TRUE(game.completed());
}

INSTANTIATE_TEST_SUITE_P(Tools, PuttingDown, testing::Values(kFaceSpa, kBackSpa, kHairSpa, kHairStyling));

/// A tool that is held over her, and the picture that follows the finger when that is not the tool's button.
struct HeldTool {
    const char* name;
    Activity activity;
    const char* button;
    const char* inHand;
};

void PrintTo(const HeldTool& tool, std::ostream* out) { *out << tool.name; }

class CancelledTouch : public ActivityTest, public testing::WithParamInterface<HeldTool> {
protected:
    CancelledTouch() : ActivityTest(GetParam().activity) { game.wait(5); }

    /// Picks the tool up from its button and holds it over her. Returns where it was picked up.
    Point holdTool() {
        const HeldTool tool = GetParam();
        playUntilLit(tool.button);
        const Point home = game.where(tool.button);
        game.press(home);
        game.slideTo({1000, 700});
        EXPECT_FALSE(game.sees("Setting_2.png")) << "the panel hides while a tool is held";
        if (tool.inHand != nullptr) {
            EXPECT_TRUE(game.sees(tool.inHand));
        }
        return home;
    }

    void expectPutDown(Point home) {
        const HeldTool tool = GetParam();
        game.wait(5);
        EXPECT_THAT(game.audio.loops(), IsEmpty());
        EXPECT_TRUE(game.sees("Setting_2.png"));
        EXPECT_TRUE(game.sees(tool.button));
        EXPECT_LT(distance(game.where(tool.button), home), 1);
        if (tool.inHand != nullptr) {
            EXPECT_FALSE(game.sees(tool.inHand));
        }
    }
};

// The system takes a touch away for a call, a gesture or a palm on the glass: the tool must still be put down.
TEST_P(CancelledTouch, PutsTheHeldToolDownAsALiftWould) {
    const Point home = holdTool();
    game.cancelTouch();
    expectPutDown(home);
}

// A host may give a pixel that is not a finite number: it has no place, so the tool does not follow it there, and
// a lift there lets go.
TEST_P(CancelledTouch, PutsTheHeldToolDownWhenItsFingerIsNowhere) {
    const HeldTool tool = GetParam();
    const std::string held = tool.inHand != nullptr ? tool.inHand : tool.button;
    const Point home = holdTool();
    const Point heldAt = game.where(held);
    game.engine().touch(TouchPhase::Moved, 0, {std::numeric_limits<float>::quiet_NaN(), 300});
    game.step();
    EXPECT_TRUE(game.sees(held));
    EXPECT_LT(distance(game.where(held), heldAt), 1) << "the tool stays where the finger was last seen";
    game.engine().touch(TouchPhase::Ended, 0, {640, -std::numeric_limits<float>::infinity()});
    game.step();
    expectPutDown(home);
}

// A phone's surface may lose its area for a moment while a tool is held. A lift then has no place, but lets go.
TEST_P(CancelledTouch, PutsTheHeldToolDownWhenTheSurfaceHasNoArea) {
    const Point home = holdTool();
    game.engine().surfaceReady({0, 0});
    game.lift();
    game.engine().surfaceReady(harness::kWindow);
    expectPutDown(home);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, CancelledTouch,
    testing::Values(HeldTool{"FaceSpaShower", kFaceSpa, "Phase1_Img_Tool2.png", "Phase1_Shower_Use.png"},
                    HeldTool{"BackSpaShower", kBackSpa, "p2_pnl_Shower.png", "PHASE_3_new shower.png"},
                    HeldTool{"HairSpaShower", kHairSpa, "Phase1_Img_Tool2.png", "PHASE_3_new shower.png"},
                    HeldTool{"HairStylingComb", kHairStyling, "p6_Comb.png", nullptr}),
    [](const testing::TestParamInfo<HeldTool>& tool) { return std::string(tool.param.name); });

}  // namespace
