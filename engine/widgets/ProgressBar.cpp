/*
 * Cuts the bar's picture down to its percentage, and animates that percentage through setPercent,
 * which limits it.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/actions/Actions.h"

namespace engine {

Rect ProgressBar::shownPart() const {
    // At 25 percent only the right or top edge is scaled, by 0.25.
    Rect part = Rect::of(size());
    (fills_ == Fills::Rightward ? part.right : part.top) *= percent_ / 100;
    return part;
}

Action fill(float seconds, float from, float to) {
    return tween(seconds, [from, to](Node& node) {
        // Any node but a progress bar makes this cast throw.
        return [&bar = dynamic_cast<ProgressBar&>(node), from, to](float t) { bar.setPercent(mix(from, to, t)); };
    });
}

}  // namespace engine
