/*
 * Drives touches and keys through the engine and checks who hears them. Listeners, menus and
 * sliders are put over one another in a layer, and each Listener or menu item writes a line into
 * the shared `heard`, so a test compares the order of those lines with what it expects. The
 * fixture's own `back` lies behind what the tests add at z 1, and so shows whether a touch was
 * passed on or kept.
 */
#include "engine/widgets/Menu.h"
#include "engine/widgets/Slider.h"
#include "tests/engine/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Listener : Layer {
    Listener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}

    // Claiming does not keep the touch from those behind: with two Listeners at one place, both
    // hear it begin, and both then get its moves and its end.
    TouchReply onTouchBegan(const Touch& /*touch*/) override {
        heard.push_back(name + " began");
        return TouchReply::Claimed;
    }
    void onTouchMoved(const Touch& /*touch*/) override { heard.push_back(name + " moved"); }
    void onTouchEnded(const Touch& touch) override {
        heard.push_back(name + " ended");
        endedAt = touch.location;
    }
    void onKeyReleased(int /*key*/) override { heard.push_back(name + " key"); }

    std::string name;
    std::vector<std::string>& heard;
    Point endedAt;
};

class Input : public EngineTest {
protected:
    MenuItem& addItem(Menu& menu, const std::string& name) {
        // The name is captured by value, since the callback runs long after this call has
        // returned.
        MenuItem& item = menu.addItem(plainPicture(kRed), 0, [this, name](MenuItem&) { heard.push_back(name); });
        item.setPosition(kCentre);
        return item;
    }

    std::vector<std::string> heard;
    Listener& back = layer().add<Listener>(0, "back", heard);
};

TEST_F(Input, TheFrontMostHearsFirstAndOneThatLeavesHearsNoMore) {
    auto& front = layer().add<Listener>(1, "front", heard);
    game.press(kCentre);
    front.removeFromParent();
    game.step();
    game.lift();
    EXPECT_THAT(heard, ElementsAre("front began", "back began", "back ended"));
}

TEST_F(Input, WithInputOffEventsAreDroppedButALiftedFingerIsForgotten) {
    game.press(kCentre);
    stage().setInputEnabled(false);
    game.lift();
    game.pressBack();
    game.press(kCentre);
    // The lift was dropped, yet it ended the touch. Had the finger still been held, `back` would
    // now hear the move.
    stage().setInputEnabled(true);
    game.moveTo({10, 10});
    game.lift();
    EXPECT_THAT(heard, ElementsAre("back began"));
}

TEST_F(Input, ACancelledTouchEndsWhereTheFingerWasLastSeenButPressesNoButton) {
    auto& front = layer().add<Listener>(1, "front", heard);
    game.press({10, 10});
    game.moveTo({20, 30});
    game.engine().touch(TouchPhase::Cancelled, 0, {0, 0});
    game.step();
    EXPECT_THAT(heard,
                ElementsAre("front began", "back began", "front moved", "back moved", "front ended", "back ended"));
    // The cancel came with {0, 0}, but the touch ends at its last move, {20, 30}.
    EXPECT_THAT(back.endedAt, IsNear(20, 30));
    front.removeFromParent();
    heard.clear();

    addItem(layer().add<Menu>(1), "button");
    game.press(kCentre);
    game.cancelTouch();
    // The menu took the press from `back`, and a cancel is not a tap, so neither writes a line.
    EXPECT_THAT(heard, IsEmpty());
    game.tap(kCentre);
    EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(Input, AMenuGivesATapToItsTopmostUsableItemAndToNobodyElse) {
    auto& menu = layer().add<Menu>(1);
    addItem(menu, "lowest");
    addItem(menu, "usable");
    addItem(menu, "disabled").setEnabled(false);
    addItem(menu, "flat").setScale(0);
    addItem(menu, "hidden").setVisible(false);
    game.tap(kCentre);
    // The finger leaves the item before it lifts, so nothing is pressed, and `back` still hears
    // nothing.
    game.drag(kCentre, {10, 10});
    EXPECT_THAT(heard, ElementsAre("usable"));
}

TEST_F(Input, AMenuUnderAHiddenParentTakesNothing) {
    auto& panel = layer().add<Layer>(1);
    addItem(panel.add<Menu>(), "item");
    panel.setVisible(false);
    game.tap(kCentre);
    EXPECT_THAT(heard, ElementsAre("back began", "back ended"));
}

TEST_F(Input, ASliderReportsAtOnceSharesItsTouchAndAFingerReachesLessThanTheProgram) {
    const std::string track = plainPicture(kRed, 400, 20);
    auto& slider =
        layer().add<Slider>(1, track, track, plainPicture(kGreen, 40, 40), Slider::Range{0, 8}, Slider::Range{1, 7});
    std::vector<float> values;
    slider.onChange([&](Slider& changed) { values.push_back(std::round(changed.value())); });
    slider.setPosition(kCentre);
    slider.setRotation(90);
    slider.setValue(9);
    game.press(kCentre + Point{0, 100});
    game.moveTo({100, 10});
    game.lift();
    // 9 is cut to 8, the end of the first range. Turned clockwise, the track starts at the top, so
    // 100 above the centre is a quarter of its 400 units, and a quarter of 8 is 2. The move runs
    // past the lower end, where the second range stops a finger at 7.
    EXPECT_THAT(values, ElementsAre(8, 2, 7));
    EXPECT_THAT(heard, ElementsAre("back began", "back moved", "back ended"));
}

}  // namespace
