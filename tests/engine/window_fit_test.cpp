#include <gmock/gmock.h>

#include "engine/window/Window.h"

namespace {

using engine::Borders;
using engine::ScreenBox;

constexpr Borders kTitleBar{.top = 20, .left = 1, .bottom = 5, .right = 1};

std::string said(const ScreenBox& box) {
    return std::to_string(box.width) + " x " + std::to_string(box.height) + " at (" + std::to_string(box.x) + ", " +
           std::to_string(box.y) + ")";
}

TEST(WindowFit, IsAsLargeAsFitsWithItsBordersUpToTheLargestInItsShapeAndCentred) {
    struct Case {
        ScreenBox area;
        Borders borders;
        ScreenBox inside;
    };
    for (const Case& each : {
             Case{{0, 0, 1024, 600}, kTitleBar, {34, 21, 955, 573}},
             Case{{0, 0, 1024, 600}, {}, {12, 0, 1000, 600}},  // With no window manager.
             Case{{0, 0, 1366, 768}, kTitleBar, {65, 21, 1235, 741}},
             Case{{0, 0, 1400, 900}, kTitleBar, {60, 73, 1280, 768}},  // No larger than the largest.
             Case{{0, 0, 1400, 900}, {}, {60, 66, 1280, 768}},
             Case{{0, 32, 1366, 736}, kTitleBar, {90, 52, 1185, 711}},      // Below a panel.
             Case{{1920, 0, 800, 1280}, kTitleBar, {1922, 409, 795, 477}},  // On a second display, upright.
             Case{{0, 0, 4, 2}, {}, {0, 0, 5, 3}},  // Too small for any window: still one to see.
         }) {
        const ScreenBox inside = engine::fitWindow(each.area, each.borders, {1280, 768});
        EXPECT_EQ(said(inside), said(each.inside)) << said(each.area);
    }
}

}  // namespace
