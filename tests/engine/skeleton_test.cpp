/*
 * Writes a tiny skeleton and its atlas as assets, plays animations on it and looks for the red
 * hand at offsets from the figure's origin. Where the hand shows gives away the bone's rotation,
 * the curve or the attachment at that moment. Damaged or missing assets must give a named problem
 * and draw no hand.
 */
#include "engine/skeleton/Skeleton.h"

#include "tests/engine/EngineTest.h"

namespace {

// A red hand, 200 units along an arm that points to the right.
constexpr const char* kFigure = R"({
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 200}],
  "slots": [{"name": "hand", "bone": "hand", "attachment": "paw"}],
  "skins": {"default": {"hand": {"paw": {"width": 20, "height": 20}}}},
  "animations": {
    "Raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "Dawdle": {"bones": {"hand": {"translate": [{"time": 0, "curve": [1, 0, 1, 0]}, {"time": 1, "x": -200}]}}},
    "Blink": {"slots": {"hand": {"attachment": [{"time": 0.5, "name": null}, {"time": 1, "name": "paw"}]}}}
  }
})";

class Skeletons : public EngineTest {
protected:
    Skeletons() {
        writeAsset("figure.json", kFigure);
        // The atlas names its page's picture first, then the region `paw` that the skin refers to.
        writeAsset("figure.atlas", plainPicture(kRed) + "\nsize: 100, 100\npaw\n  bounds: 10, 10, 50, 50\n");
    }

    Skeleton& addFigure() {
        auto& figure = layer().add<Skeleton>(0, "figure");
        figure.setPosition(kCentre);
        return figure;
    }
    bool handAt(Point offset) { return seen(kCentre + offset) == kRed; }
};

TEST_F(Skeletons, BonesCarryTheirChildrenAndAFinishedAnimationHolds) {
    addFigure().setAnimation(1, "Raise", false);
    EXPECT_TRUE(handAt({200, 0}));
    game.wait(0.5f);
    // Half way the arm is at 45 degrees, and 200 * 0.707 is 141 both ways. Bones turn
    // anticlockwise, unlike setRotation().
    EXPECT_TRUE(handAt({141, 141}));
    game.wait(2);
    EXPECT_TRUE(handAt({0, 200}));
}

TEST_F(Skeletons, AQueuedAnimationFollowsAndLoopsUntilOneIsSet) {
    Skeleton& figure = addFigure();
    figure.queueAnimation(1, "Dawdle", false);
    figure.queueAnimation(1, "Blink", true);
    game.wait(0.5f);
    EXPECT_TRUE(handAt({198, 0})) << "its curve has hardly left the start";
    // Blink starts after Dawdle's one second, so the looks at 1.05, 1.6, 2.15 and 2.7 seconds fall
    // 0.05, 0.6, 0.15 and 0.7 into its loop. The hand is hidden from 0.5 on.
    for (const bool shows : {true, false, true, false}) {
        game.wait(0.55f);
        EXPECT_EQ(handAt({200, 0}), shows);
    }
    figure.setAnimation(1, "Raise", false);
    EXPECT_EQ(figure.playing(1), "Raise");
    figure.setAnimation(1, "Somersault", false);
    expectProblem("Somersault");
}

TEST_F(Skeletons, ADamagedOrMissingOneIsNamedAndShowsNothing) {
    const std::vector<std::pair<std::string, std::string>> damage{
        {"figure.atlas", ""},
        {"figure.atlas", "Splash.png\npaw\nbounds: 1, x"},
        {"figure.json", R"({"bones": [{"name": "a", "parent": "a"}]})"},
        {"figure.json", "{"}};
    for (const auto& [file, contents] : damage) {
        writeAsset(file, contents);
        // A figure that could not be loaded still has to take an animation and a frame.
        addFigure().setAnimation(1, "Raise", true);
        game.step();
        EXPECT_FALSE(handAt({200, 0}));
        expectProblem("figure");
    }
    std::filesystem::remove(game.assetFolder / "figure.json");
    addFigure().setAnimation(1, "Raise", true);
    game.step();
    expectProblem("figure");
}

}  // namespace
