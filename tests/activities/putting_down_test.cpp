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

}  // namespace
