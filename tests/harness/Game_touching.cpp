/*
 * Plays the game by touch: points of the screen become window pixels, go to the engine as touch
 * events, and are each followed by a step. press() and moveTo() note where a finger is and send()
 * passes that on, so lift() and cancelTouch() need no point. The longer gestures and the way to an
 * activity are built from these.
 */
#include "Classes/Menus/LEvel_2.h"
#include "tests/harness/Game.h"

namespace harness {
namespace {

constexpr float kUnitsPerMove = 10;  // 600 a second.

}  // namespace

Point Game::toPixel(Point at) const {
    const Point world = screen().toWorld().apply(at);
    // The window counts y from the top and the world from the bottom: a quarter of the way up is
    // 768 - 192 = 576.
    return {world.x * kWindow.width / kDesignSize.width,
            kWindow.height - world.y * kWindow.height / kDesignSize.height};
}

bool Game::reachable(Point at) const { return Rect::of(kWindow).contains(toPixel(at)); }

void Game::send(TouchPhase phase, int finger) {
    if (!Rect::of(kWindow).contains(fingers_[finger])) {
        throw std::runtime_error("a finger left the window at " + std::to_string(lastPoint_.x) + ", " +
                                 std::to_string(lastPoint_.y));
    }
    engine_->touch(phase, finger, fingers_[finger]);
    step();
}

void Game::press(Point at, int finger) {
    fingers_[finger] = toPixel(lastPoint_ = at);
    send(TouchPhase::Began, finger);
}

void Game::moveTo(Point at, int finger) {
    fingers_[finger] = toPixel(lastPoint_ = at);
    send(TouchPhase::Moved, finger);
}

void Game::slideTo(Point to, const std::function<bool()>& done) {
    // Goes on from the last point pressed or moved to, so press() must come first. A slide of 25
    // units takes 3 moves, the last of them ending on the target; one of no length still sends a
    // move.
    const Point from = lastPoint_;
    const int moves = std::max(1, static_cast<int>(std::ceil(distance(from, to) / kUnitsPerMove)));
    for (int move = 1; move <= moves && !(done && done()); ++move) {
        moveTo(mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    }
}

void Game::lift(int finger) { send(TouchPhase::Ended, finger); }

void Game::cancelTouch(int finger) { send(TouchPhase::Cancelled, finger); }

void Game::tap(Point at) {
    press(at);
    lift();
}

void Game::drag(Point from, Point to) {
    press(from);
    slideTo(to);
    lift();
}

float Game::scribble(const std::vector<Point>& points, const std::function<bool()>& done, float atMost) {
    const float start = seconds();
    for (std::size_t next = 0; !done(); ++next) {
        if (seconds() - start > atMost) throw std::runtime_error("scribbled in vain");
        // After the last point comes the first again, so points must not be empty. The time limit
        // is looked at between slides, not within one.
        slideTo(points[next % points.size()], done);
    }
    return seconds() - start;
}

void Game::pressBack() {
    engine_->keyReleased(kBackKey);
    step();
}

void Game::goToMap() {
    if (!isOn<LEvel_2>()) {
        wait(6.5f);
        tap("MS_play.png");
        waitFor<LEvel_2>();
    }
    wait(3.6f);
}

void Game::open(Activity activity) {
    constexpr float kSky = 600;  // No icon is up here.
    goToMap();
    const Sprite& icon = sprite(numbered("lvl_%d.png", activity));
    // Measured anew after each drag, since the icon moves with the map. At a negative x it is off
    // to the left, so the finger drags to the right; otherwise it drags to the left.
    while (!reachable(where(icon))) {
        const float toward = where(icon).x < 0 ? 1 : -1;
        drag({kCentre.x - 300 * toward, kSky}, {kCentre.x + 300 * toward, kSky});
    }
    tap(where(icon));
    waitUntil([this] { return !isOn<LEvel_2>(); }, "the activity to open");
}

}  // namespace harness
