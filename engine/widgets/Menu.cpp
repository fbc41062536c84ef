/*
 * Gives each finger's touch to the item it began on. That item is remembered until the touch ends
 * or is cancelled, and its callback runs only if it is still the topmost enabled one under the
 * finger, so fingers do not disturb one another.
 */
#include "engine/widgets/Menu.h"

namespace engine {

MenuItem& Menu::addItem(const std::string& picture, int tag, MenuItem::Callback tapped) {
    auto& item = add<MenuItem>(0, picture, std::move(tapped));
    item.setTag(tag);
    items_.push_back(&item);
    return item;
}

TouchReply Menu::onTouchBegan(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    if (item == nullptr) return TouchReply::Ignored;
    pressed_[touch.finger] = item;
    return TouchReply::Consumed;
}

void Menu::onTouchEnded(const Touch& touch) {
    MenuItem* item = pressed_[touch.finger];
    // Forgotten before the callback runs, which thus finds this finger already released.
    pressed_.erase(touch.finger);
    if (item != nullptr && item == itemAt(touch.location)) item->tapped_(*item);
}

MenuItem* Menu::itemAt(Point location) const {
    if (!enabled_) return nullptr;
    // Searched from the last added to the first, so that where items overlap the later one wins.
    const auto topmost = std::find_if(items_.rbegin(), items_.rend(), [&](const MenuItem* item) {
        return item->enabled_ && item->shown() && Rect::of(item->size()).contains(item->toLocal(location));
    });
    return topmost == items_.rend() ? nullptr : *topmost;
}

}  // namespace engine
