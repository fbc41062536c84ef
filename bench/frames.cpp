#include "Classes/HelperClasses/UseFulClasses/Staging.h"
#include "Classes/Menus/LEvel_2.h"
#include "Classes/Menus/MainScreen.h"
#include "bench/Bench.h"
#include "engine/render/Renderer.h"
#include "tests/playthroughs/Playthroughs.h"

namespace bench {
namespace {

using harness::Game;

constexpr double kFrameBudget = 1000.0 / kFramesPerSecond;
// Seconds after a screen opens: the face spa, the last to give its first hint, takes 4.5.
constexpr float kLatestHint = 5;

std::string screenName(const Game& game) {
    constexpr std::array kNames{"splash",  "face spa", "back spa", "hair spa", "hair styling",
                                "make-up", "dress-up", "backdrop", "award"};
    if (game.isOn<MainScreen>()) return "title";
    return game.isOn<LEvel_2>() ? "map" : kNames.at(Which_Level);
}

/// The hand or an arrow that shows the child what to do next.
bool hinting(const Game& game) { return game.sees("Pellucor Hand.png") || game.sees("Common_hint_Arrow.png"); }

bool underPopup(const Game& game) {
    return game.sees("PopUp_Bg.png") || game.sees("Complete_PopupBg.png") || game.completed();
}

/// The frames of one screen, sorted by what was going on.
struct ScreenFrames {
    Samples rest;
    int restDrawn = 0;  // Of the frames at rest, those that the engine did not spare itself.
    Samples popup;
    Samples step;     // Since the last milestone.
    Samples busiest;  // The step with the highest median.
    std::string busiestName;

    void endStep(const std::string& name) {
        if (step.values.size() >= 30 && step.median() > busiest.median()) {
            busiest = step;
            busiestName = name;
        }
        step = {};
    }
};

/// Times the frames that are played while it lives, and files them by screen.
class Stopwatch {
public:
    explicit Stopwatch(Game& game) : game_(game), plainFrame_(game.onFrame) {
        game.onFrame = [this] { timeFrame(); };
        game.onMilestone = [this](const std::string& name) { screens[screenName(game_)].endStep(name); };
    }
    ~Stopwatch() {
        game_.onFrame = plainFrame_;
        game_.onMilestone = {};
    }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

    void rest(float seconds) {
        resting_ = true;
        game_.wait(seconds);
        resting_ = false;
    }
    /// Before its first hint a screen is still busy opening: rest begins with that hint, or on a screen that gives
    /// none, once it would have.
    void restFromTheFirstHint(float seconds) {
        for (float waited = 0; waited < kLatestHint && !hinting(game_); waited += kFrameSeconds) game_.step();
        rest(seconds);
    }

    std::map<std::string, ScreenFrames> screens;
    std::map<std::string, Samples> logic;

private:
    // A frame runs from the end of the last, so that it takes in the touch that came between them.
    void timeFrame() {
        stage().step();
        const double stepped = now();
        const bool drew = game_.engine().draw() != Drawn::Nothing;
        awaitDrawing();
        const double drawn = now();
        if (game_.screen().serial() == screen_) file(stepped - frameStart_, drawn - frameStart_, drew);
        screen_ = game_.screen().serial();
        frameStart_ = now();
    }

    void file(double logicTime, double frameTime, bool drew) {
        ScreenFrames& frames = screens[screenName(game_)];
        (underPopup(game_) ? frames.popup : resting_ ? frames.rest : frames.step).values.push_back(frameTime);
        if (resting_ && !underPopup(game_) && drew) ++frames.restDrawn;
        logic[screenName(game_)].values.push_back(logicTime);
    }

    Game& game_;
    std::function<void()> plainFrame_;
    std::uint64_t screen_ = 0;
    double frameStart_ = 0;
    bool resting_ = false;
};

void tour(Game& game, Stopwatch& stopwatch) {
    game.waitFor<MainScreen>();
    game.wait(9);
    game.milestone("the intro");
    stopwatch.rest(4);
    game.tap("Setting_multi.png");
    game.wait(3);
    game.tap("PopUp_Close.png");
    game.goToMap();
    game.milestone("sliding in");
    stopwatch.rest(3);
    for (int activity = kFaceSpa; activity <= kAward; ++activity) {
        game.open(static_cast<Activity>(activity));
        stopwatch.restFromTheFirstHint(10);
        harness::playActivity(game);
        if (game.completed()) game.wait(3);
        harness::leaveActivity(game);
    }
}

void reportFrames(const std::string& what, const Samples& frames, double floor) {
    if (frames.values.empty()) return;
    const double floors = frames.median() / floor;
    report(
        what,
        text("median %.1f ms (%.1f floors), 99th percentile %.1f ms", frames.median(), floors, frames.percentile(99)),
        "4 floors; 16.7 ms", floors <= 4 && frames.percentile(99) < kFrameBudget);
}

}  // namespace

void wholeFrame(Game& game) {
    stage().step();
    game.engine().drawWhole();
    awaitDrawing();
}

double measureFloor(Game& game) {
    stage().replaceScene(sceneWith<Layer>());
    game.step();
    createSprite(game.screen(), {.file = "Splash.png", .at = kCentre, .opacity = 128});
    Samples frames;
    for (int frame = 0; frame < 600; ++frame) frames.values.push_back(millisecondsOf([&] { wholeFrame(game); }));
    game.restart();
    return frames.median();
}

void measureFrames(Game& game, double floor) {
    Stopwatch stopwatch(game);
    tour(game, stopwatch);
    for (const auto& [name, frames] : stopwatch.screens) {
        reportFrames(name + ", at rest", frames.rest, floor);
        if (!frames.rest.values.empty()) {
            const double share = 100.0 * frames.restDrawn / static_cast<double>(frames.rest.values.size());
            report(name + ", at rest: frames drawn", text("%.0f %%", share), "", true);
        }
        reportFrames(name + ", busiest (" + frames.busiestName + ")", frames.busiest, floor);
        reportFrames(name + ", under a popup", frames.popup, floor);
    }
    const auto& [name, logic] = *std::max_element(stopwatch.logic.begin(), stopwatch.logic.end(), [](auto& a, auto& b) {
        return a.second.median() < b.second.median();
    });
    report("game logic, slowest screen (" + name + ")", text("median %.3f ms", logic.median()), "0.2 ms",
           logic.median() < 0.2);
    report("peak memory over the tour", text("%.0f MB", megabytes("VmHWM")), "190 MB", megabytes("VmHWM") < 190);
}

}  // namespace bench
