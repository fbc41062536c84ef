#pragma once

#include "engine/widgets/ProgressBar.h"

namespace engine {

/// A thumb dragged along a track, from left to right unless the slider is turned. The nodes behind it hear of its
/// touches too.
class Slider : public Node {
public:
    struct Range {
        float low;
        float high;
    };

    /// The track spans `values`; a finger can reach only `draggable`.
    Slider(const std::string& track, const std::string& progress, const std::string& thumb, Range values,
           Range draggable);

    /// The handler hears of every value at once, those set by the program too.
    void onChange(std::function<void(Slider&)> handler) { changed_ = std::move(handler); }
    float value() const { return value_; }
    /// Kept within the track's range.
    void setValue(float value);
    /// Would a touch that begins at this point of the scene be the slider's? Those behind it, which hear of the
    /// touch too, ask so as not to act on it as well.
    bool takes(Point location) const;

    TouchReply onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    Sprite& track_;
    ProgressBar& progress_;
    Sprite& thumb_;
    Range values_;
    Range draggable_;
    float value_ = 0;
    std::function<void(Slider&)> changed_;
};

}  // namespace engine
