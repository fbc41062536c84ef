/*
 * Turns a finger's place along the track into a value, and shows the value by the thumb and the
 * progress bar. Touches and the program both go through setValue, which limits the value, moves
 * both pictures and then calls the handler. The draggable limits apply to touches alone, so the
 * program can set values that no finger can reach.
 */
#include "engine/widgets/Slider.h"

namespace engine {

Slider::Slider(const std::string& track, const std::string& progress, const std::string& thumb, Range values,
               Range draggable)
    : track_(add<Sprite>(0, track)),
      progress_(add<ProgressBar>(0, progress, ProgressBar::Fills::Rightward)),
      thumb_(add<Sprite>(0, thumb)),
      values_(values),
      draggable_(draggable) {
    setSize({track_.size().width, std::max(track_.size().height, thumb_.size().height)});
    track_.setPosition(size().centre());
    progress_.setPosition(size().centre());
    // No handler can be set yet, so this first value is announced to nobody.
    setValue(values.low);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, values_.low, values_.high);
    // With values from 0 to 10, 2.5 gives a share of 0.25: a quarter of the width, and 25 percent.
    // The range's ends must differ, since its length is the divisor.
    const float share = (value_ - values_.low) / (values_.high - values_.low);
    thumb_.setPosition({share * size().width, size().height / 2});
    progress_.setPercent(share * 100);
    if (changed_) changed_(*this);
}

bool Slider::takes(Point location) const {
    if (!shown()) return false;
    const Point point = toLocal(location);
    // At either end of the track the thumb reaches beyond the slider's box, so it is tested as
    // well.
    return Rect::of(size()).contains(point) || thumb_.contains(point);
}

TouchReply Slider::onTouchBegan(const Touch& touch) {
    if (!takes(touch.location)) return TouchReply::Ignored;
    // The value jumps to the finger at once, without waiting for a first move.
    onTouchMoved(touch);
    return TouchReply::Claimed;
}

void Slider::onTouchMoved(const Touch& touch) {
    const std::optional<Point> point = toWorld().undo(touch.location);
    if (!point) return;  // It was put away under the finger.
    // With values 0 to 100 and draggable 10 to 90, a finger at 95 percent of the width sets 90.
    setValue(std::clamp(mix(values_.low, values_.high, point->x / size().width), draggable_.low, draggable_.high));
}

}  // namespace engine
