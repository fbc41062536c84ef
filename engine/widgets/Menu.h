#pragma once

#include <map>

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture button of a menu.
class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem&)>;

    MenuItem(const std::string& picture, Callback tapped) : Sprite(picture), tapped_(std::move(tapped)) {}

    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class Menu;

    Callback tapped_;
    bool enabled_ = true;
};

/// Buttons that keep their touches to themselves. A touch that begins on the topmost visible, enabled item is
/// consumed, and taps the item if it also ends there; a cancelled one taps nothing. A menu that is not shown takes
/// none.
class Menu : public Node {
public:
    MenuItem& addItem(const std::string& picture, int tag, MenuItem::Callback tapped);
    void setEnabled(bool enabled) { enabled_ = enabled; }

    TouchReply onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { pressed_.erase(touch.finger); }

private:
    MenuItem* itemAt(Point location) const;

    std::vector<MenuItem*> items_;
    std::map<int, MenuItem*> pressed_;  // By finger.
    bool enabled_ = true;
};

}  // namespace engine
