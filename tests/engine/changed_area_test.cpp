#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"

using namespace engine;

namespace {

constexpr Size kWindow{1280, 768};

/// A 10 x 10 picture with its lower left corner at a pixel.
Renderer::Mark square(std::uint64_t texture, Point at, bool hidesOthers = false) {
    return {texture, 0, {0, 0, 10, 10}, Transform::placing(at), {255, 255, 255, 255}, Blend::Over, hidesOthers};
}

/// A wide picture that hides what lies behind it, as a background does, then a row of small ones on it, then a still
/// picture far to the right.
Renderer::Sketch scene(int moved, float by) {
    Renderer::Sketch sketch{kWindow, {}};
    sketch.marks.push_back({1, 0, {0, 0, 1280, 400}, Transform::placing({0, 368}), {}, Blend::Over, true});
    for (int part = 0; part < 12; ++part) {
        sketch.marks.push_back(square(2 + part, {100.0f + 20 * part + (part < moved ? by : 0), 100}));
    }
    sketch.marks.push_back(square(20, {1200, 700}));
    return sketch;
}

}  // namespace

// A skeleton's parts move in place in every frame, in runs of any length: only their boxes are drawn again.
TEST(ChangedArea, IsTheBoxOfARunOfMarksThatMovedInPlace) {
    for (int moved = 1; moved <= 12; ++moved) {
        const std::optional<Rect> changed = changedArea(scene(moved, 0), scene(moved, 3));
        ASSERT_TRUE(changed) << moved << " moved";
        EXPECT_EQ(*changed, (Rect{99, 99, 100.0f + 20 * (moved - 1) + 14, 111})) << moved << " moved";
    }
}

TEST(ChangedArea, IsTheBoxOfWhatCameOrWent) {
    Renderer::Sketch before = scene(0, 0);
    Renderer::Sketch after = before;
    after.marks.erase(after.marks.begin() + 3, after.marks.begin() + 12);
    EXPECT_EQ(changedArea(before, after), (Rect{139, 99, 311, 111}));
    EXPECT_EQ(changedArea(after, before), (Rect{139, 99, 311, 111}));
    after.marks.insert(after.marks.begin() + 1, square(30, {600, 300}));
    EXPECT_EQ(changedArea(before, after), (Rect{139, 99, 611, 311}));
    EXPECT_EQ(changedArea(before, before), Rect{}) << "nothing changed";
}

TEST(ChangedArea, IsEverythingWhenItCannotBeKeptSmall) {
    Renderer::Sketch before = scene(0, 0);
    Renderer::Sketch after = before;
    after.marks.front().toPixels.origin.y -= 1;
    EXPECT_EQ(changedArea(before, after), std::nullopt) << "what hides others moved, so all behind it is cut anew";
    after = before;
    after.marks.push_back({40, 0, {0, 0, 1000, 600}, {}, {255, 255, 255, 255}, Blend::Over, false});
    EXPECT_EQ(changedArea(before, after), std::nullopt) << "more than half the window";
    EXPECT_EQ(changedArea(before, Renderer::Sketch{{640, 384}, before.marks}), std::nullopt) << "a new size";

    Renderer::Sketch many{kWindow, {}};
    Renderer::Sketch moved{kWindow, {}};
    for (int part = 0; part < 3000; ++part) {
        many.marks.push_back(square(100, {0, 0}));
        moved.marks.push_back(square(100, {1, 0}));
    }
    EXPECT_EQ(changedArea(many, moved), std::nullopt) << "too many to diff";
}
