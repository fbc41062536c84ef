#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture of which only a percentage shows. It starts empty.
class ProgressBar : public Sprite {
public:
    enum class Fills { Rightward, Upward };

    ProgressBar(const std::string& picture, Fills fills) : Sprite(picture), fills_(fills) {}

    float percent() const { return percent_; }
    /// Kept between 0 and 100.
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

protected:
    Rect shownPart() const override;

private:
    Fills fills_;
    float percent_ = 0;
};

/// The action that takes a progress bar from one percentage to another.
Action fill(float seconds, float from, float to);

}  // namespace engine
