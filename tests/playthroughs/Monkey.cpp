/*
 * Plays at random, from a seed, to bring the game into states that break it. A round goes to some
 * place, riots there with up to three fingers, the back key and interruptions by the host, then
 * lets go and finds its way to the map. A check hooked into every frame throws at the first broken
 * rule. The fingers now down are remembered between actions, so that each touch begins, moves and
 * ends in order.
 */
#include "tests/playthroughs/Monkey.h"

#include "Classes/HostCalls.h"
#include "Classes/Menus/LEvel_2.h"
#include "Classes/Menus/MainScreen.h"
#include "tests/playthroughs/Playthroughs.h"

namespace harness {

// The earlier frame handler is kept and called first, so each frame is stepped before it is
// checked. The first round starts at a random place in the cycle.
Monkey::Monkey(Game& game, std::uint32_t seed) : game_(game), dice_(seed), frame_(game.onFrame), rounds_(below(10)) {
    game_.onMilestone = {};
    game_.onFrame = [this] {
        frame_();
        watch();
    };
}

// The handler holds this object's address, so it has to be replaced before the object is gone.
Monkey::~Monkey() { game_.onFrame = frame_; }

void Monkey::playRound() {
    getSomewhere();
    runRiot(static_cast<float>(2 + below(30)));
    calmDown();
    recover();
    // Besides keeping the records short, this drops an old advertisement call, which watch would
    // take for the end of the next activity.
    game_.log.clear();
    game_.audio.played.clear();
    game_.host.calls.clear();
}

// Each activity in turn, then the map and the title screen.
void Monkey::getSomewhere() {
    const int place = kFaceSpa + rounds_++ % 10;
    if (place <= kAward) {
        game_.open(static_cast<Activity>(place));
        // Proper play is broken off at a random moment, so the riot meets the activity at
        // different stages.
        const float until = game_.seconds() + static_cast<float>(below(70));
        playActivity(game_, [&] { return game_.seconds() >= until; });
        return;
    }
    game_.goToMap();
    if (place == kAward + 2) game_.tap("Back.png");
}

void Monkey::runRiot(float seconds) {
    for (const float end = game_.seconds() + seconds; game_.seconds() < end;) {
        act();
        // One time in three there is no wait and the next action falls in the same frame;
        // otherwise the wait is drawn from a short or a long range.
        if (below(3) != 0) game_.wait(static_cast<float>(below(below(2) == 0 ? 4 : 30)) * kFrameSeconds);
    }
}

void Monkey::act() {
    // Finger 0 does most of the work; the others join in now and then.
    const int finger = below(3) == 0 ? below(3) : 0;
    const int whim = below(200);
    const bool looping = !game_.audio.loops().empty();  // The worst moment to leave, so it often does.
    // The back key has 1 chance in 200 normally, but 31 in 200 while a loop plays.
    if (whim == 0 || (looping && whim >= 170)) return game_.engine().keyReleased(kBackKey);
    if (whim == 1) return game_.engine().keyReleased(below(20));
    if (whim < 6) return interruptAsHost();
    if (whim < 8) return void(game_.engine().draw());
    if (!down_.contains(finger))
        return touch(TouchPhase::Began, finger, whim < 60 ? anywhere() : somethingInteresting());
    // For a finger that is down, 8 to 109 scribbles, 110 to 119 cancels and the rest lifts it
    // where it last was.
    if (whim < 110) return scribble(finger);
    touch(whim < 120 ? TouchPhase::Cancelled : TouchPhase::Ended, finger, down_[finger]);
}

void Monkey::scribble(int finger) {
    // Copied, because touch overwrites the finger's entry at every move.
    const Point from = down_[finger];
    const Point to = below(2) == 0 ? anywhere() : somethingInteresting();
    for (int moves = 1 + below(25), move = 1; move <= moves; ++move) {
        touch(TouchPhase::Moved, finger, mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
        game_.step();
    }
}

void Monkey::interruptAsHost() {
    if (below(2) == 0) return onBannerShown(std::to_string(79 + below(21)).c_str());
    game_.engine().enterBackground();
    // The action may itself be an interruption, so trips to the background can nest.
    if (below(2) == 0) act();
    game_.step();
    game_.engine().enterForeground();
}

// touch removes each lifted finger from down_, which is what ends the loop.
void Monkey::calmDown() {
    while (!down_.empty()) touch(TouchPhase::Ended, down_.begin()->first, down_.begin()->second);
    game_.wait(5);
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) touch(phase, 0, {640, 2});
    game_.wait(5);
}

void Monkey::recover() {
    // The popup shields the screen beneath it, so it has to go before anything else is tapped.
    if (game_.sees("PopUp_Close.png")) game_.tap("PopUp_Close.png");
    if (!game_.isOn<MainScreen>() && !game_.isOn<LEvel_2>()) {
        // If the activity had already ended during the riot, finished_ stops the play at once and
        // only the leaving remains.
        playActivity(game_, [this] { return finished_; });
        leaveActivity(game_);
    }
    game_.goToMap();
}

void Monkey::watch() {
    if (game_.screen().serial() != screen_) {
        screen_ = game_.screen().serial();
        finished_ = false;
        // A loop still playing when the serial changes was started by the screen before.
        if (!game_.audio.loops().empty())
            throw std::runtime_error(game_.audio.loops().front() + " outlived its screen");
    }
    if (game_.audio.loops().size() > 1) throw std::runtime_error("two loops play at once");
    if (!game_.problems.empty()) throw std::runtime_error(game_.problems.front());
    const std::string lastCall = game_.host.calls.empty() ? "" : game_.host.calls.back();
    // An advertisement call marks the end of an activity. It is remembered until the screen
    // changes, since a later call, such as the one for rating, takes its place as the last.
    finished_ = finished_ || lastCall == "showAdmobJNI" || lastCall == "showChartboostAds";
}

void Monkey::touch(TouchPhase phase, int finger, Point pixel) {
    down_[finger] = pixel;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) down_.erase(finger);
    game_.engine().touch(phase, finger, pixel);
}

Point Monkey::anywhere() { return {static_cast<float>(below(1280)), static_cast<float>(below(768))}; }

// Something bright and small, but seldom the way out, or it would never stay long enough to break anything.
Point Monkey::somethingInteresting() {
    // Keyed by picture, so many sprites with one picture count as a single choice and do not crowd
    // out the rest.
    std::map<std::string, Point> things;
    for (const Sprite* sprite : game_.all<Sprite>()) {
        if (!Game::inView(*sprite) || sprite->opacity() < 200 || sprite->box().width() > 300) continue;
        if (sprite->picture().starts_with("Setting_") && below(8) != 0) continue;
        things[sprite->picture()] = game_.toPixel(game_.where(*sprite));
    }
    if (things.empty()) return anywhere();
    const Point pixel = std::next(things.begin(), below(static_cast<int>(things.size())))->second;
    // A sprite may be partly in view with its middle outside the window, where a finger could not
    // come down.
    return Rect::of(kWindow).contains(pixel) ? pixel : anywhere();
}

}  // namespace harness
