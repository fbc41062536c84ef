/*
 * Tracks the pointers that are down and reports each touch to the sink under a fresh number. A
 * move is only noted, and goes out with sendMoves() or just before the touch ends.
 */
#include "desktop/Fingers.h"

#include <utility>

namespace desktop {

using engine::TouchPhase;

void Fingers::down(Device device, engine::Point pixel) {
    // A pointer pressed again while still down ends its old touch first, so that no Began goes
    // without its Ended.
    up(device);
    if (!multiTouch_ && !down_.empty()) return;
    down_[device] = {++lastNumber_, pixel};
    sink_(TouchPhase::Began, lastNumber_, pixel);
}

void Fingers::move(Device device, engine::Point pixel) {
    const auto finger = down_.find(device);
    if (finger == down_.end() || finger->second.pixel == pixel) return;
    finger->second.pixel = pixel;
    finger->second.moved = true;
}

void Fingers::up(Device device) {
    auto entry = down_.extract(device);
    if (entry.empty()) return;
    sendMove(entry.mapped());
    sink_(TouchPhase::Ended, entry.mapped().number, entry.mapped().pixel);
}

void Fingers::liftAll() {
    while (!down_.empty()) up(down_.begin()->first);
}

void Fingers::sendMoves() {
    for (auto& [device, finger] : down_) sendMove(finger);
}

void Fingers::sendMove(Finger& finger) {
    if (std::exchange(finger.moved, false)) sink_(TouchPhase::Moved, finger.number, finger.pixel);
}

}  // namespace desktop
