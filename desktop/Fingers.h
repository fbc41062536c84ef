#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/input/Touch.h"

namespace desktop {

/// Turns the mouse and real fingers into the touches that the game expects. Steps are counted in moves, so a finger
/// makes at most one a frame, however fast the device reports.
class Fingers {
public:
    using Device = std::int64_t;  ///< Whatever tells one pointer from another.
    using Sink = std::function<void(engine::TouchPhase, int finger, engine::Point pixel)>;

    explicit Fingers(Sink sink) : sink_(std::move(sink)) {}

    /// While it is off, a second finger is ignored until it is put down again.
    void setMultiTouch(bool on) { multiTouch_ = on; }

    void down(Device device, engine::Point pixel);
    void move(Device device, engine::Point pixel);
    void up(Device device);
    /// Ends every touch where it is: the window will not hear of their real ends.
    void liftAll();
    /// Sends the moves gathered since the last frame.
    void sendMoves();

private:
    struct Finger {
        int number;
        engine::Point pixel;
        bool moved = false;
    };

    void sendMove(Finger& finger);

    Sink sink_;
    std::map<Device, Finger> down_;
    int lastNumber_ = 0;
    bool multiTouch_ = false;
};

}  // namespace desktop
