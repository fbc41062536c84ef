#pragma once

#include "Classes/HostCalls.h"
#include "Classes/Menus/LEvel_2.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/GameTest.h"
#include "tests/playthroughs/Chores.h"

using harness::Game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// A game on the first frame of an activity, opened from the map.
class ActivityTest : public GameTest {
protected:
    explicit ActivityTest(Activity activity) { game.open(activity); }

    /// Plays, without screenshots, until the condition holds, and waits until touches are taken again.
    void playUntil(const harness::Enough& enough) {
        game.onMilestone = {};
        harness::playActivity(game, enough);
        game.wait(1);
    }
    void playUntilLit(const std::string& button) {
        playUntil([&] { return harness::isLit(game, button); });
    }

    /// Holds the shower over an area until its step is done, and leaves the finger down.
    void rinse(const std::string& shower, Rect area, const std::string& nextButton) {
        playUntilLit(shower);
        game.press(game.where(shower));
        ASSERT_THAT(game.audio.loops(), ElementsAre("Shower.mp3"));
        game.scribble(harness::zigzag(area), [&] { return harness::isLit(game, nextButton); });
    }

    float progress() { return dynamic_cast<ProgressBar&>(game.sprite("Common_ProgressBar_1.png")).percent(); }

    /// How much two frames differ at a point: the sum over red, green and blue.
    int difference(const Image& one, const Image& other, Point at) {
        const Pixel a = game.pixelAt(one, at);
        const Pixel b = game.pixelAt(other, at);
        return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
    }

    /// The share of an area in which two frames plainly differ.
    float shareChanged(const Image& one, const Image& other, Rect area) {
        int changed = 0;
        int looked = 0;
        for (int x = static_cast<int>(area.left); x < area.right; x += 2) {
            for (int y = static_cast<int>(area.bottom); y < area.top; y += 2, ++looked) {
                changed += difference(one, other, {static_cast<float>(x), static_cast<float>(y)}) > 40 ? 1 : 0;
            }
        }
        return static_cast<float>(changed) / static_cast<float>(looked);
    }

    void showBanner() {
        onBannerShown("84");
        game.wait(0.6f);
    }
};
