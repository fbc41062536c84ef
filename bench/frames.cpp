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

/// A floor frame is drawn after the first of a row's frames, and after every second one from there on.
constexpr std::size_t kFramesAFloor = 2;

/// The frames of one row, and the floor frames drawn between them, which the machine's noise meets alike.
struct Row {
    Samples frames;
    Samples floors;

    bool floorDue() const { return frames.values.size() % kFramesAFloor == 1; }
    /// The median frame in floors.
    double floorsOf() const { return frames.median() / floors.median(); }
};

/// The frames of one screen, sorted by what was going on.
struct ScreenFrames {
    Row rest;
    int restDrawn = 0;  // Of the frames at rest, those that the engine did not spare itself.
    Row popup;
    Row step;     // Since the last milestone.
    Row busiest;  // The step with the highest median.
    std::string busiestName;

    void endStep(const std::string& name) {
        if (step.frames.values.size() >= 30 && step.frames.median() > busiest.frames.median()) {
            busiest = step;
            busiestName = name;
        }
        step = {};
    }
};

/// The floor: one blended full-window picture, in a scene of its own that the game never steps. It is drawn over the
/// window between the game's frames, where the engine does not see it, so that what the engine spares itself or draws
/// in part is as it would have been.
class Floor {
public:
    Floor() : scene_(std::make_unique<Scene>()) {
        createSprite(scene_->add<Layer>(), {.file = "Splash.png", .at = kCentre, .opacity = 128});
        frame();  // Its picture is decoded in the first, which is not one to count.
    }

    /// Milliseconds of one frame of it, drawn to the end.
    double frame() const {
        return millisecondsOf([this] {
            Renderer renderer(stage().designSize(), harness::kWindow);
            scene_->render(renderer);
            renderer.finishOnWindow();
            awaitDrawing();
        });
    }

private:
    std::unique_ptr<Scene> scene_;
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
        frameStart_ = now();  // After any floor frame that was filed with it, which is no part of the next.
    }

    void file(double logicTime, double frameTime, bool drew) {
        ScreenFrames& frames = screens[screenName(game_)];
        Row& row = underPopup(game_) ? frames.popup : resting_ ? frames.rest : frames.step;
        row.frames.values.push_back(frameTime);
        if (row.floorDue()) row.floors.values.push_back(floor_.frame());
        if (resting_ && !underPopup(game_) && drew) ++frames.restDrawn;
        logic[screenName(game_)].values.push_back(logicTime);
    }

    Game& game_;
    Floor floor_;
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

void reportFrames(const std::string& what, const Row& row) {
    if (row.frames.values.empty()) return;
    const Samples& frames = row.frames;
    report(what,
           text("median %.1f ms (%.1f floors of %.2f ms), 99th percentile %.1f ms", frames.median(), row.floorsOf(),
                row.floors.median(), frames.percentile(99)),
           "4 floors; 16.7 ms", row.floorsOf() <= 4 && frames.percentile(99) < kFrameBudget);
}

}  // namespace

void wholeFrame(Game& game) {
    stage().step();
    game.engine().drawWhole();
    awaitDrawing();
}

void measureFrames(Game& game) {
    Stopwatch stopwatch(game);
    tour(game, stopwatch);
    for (const auto& [name, frames] : stopwatch.screens) {
        reportFrames(name + ", at rest", frames.rest);
        if (!frames.rest.frames.values.empty()) {
            const double share = 100.0 * frames.restDrawn / static_cast<double>(frames.rest.frames.values.size());
            report(name + ", at rest: frames drawn", text("%.0f %%", share), "", true);
        }
        reportFrames(name + ", busiest (" + frames.busiestName + ")", frames.busiest);
        reportFrames(name + ", under a popup", frames.popup);
    }
    const auto& [name, logic] = *std::max_element(stopwatch.logic.begin(), stopwatch.logic.end(), [](auto& a, auto& b) {
        return a.second.median() < b.second.median();
    });
    report("game logic, slowest screen (" + name + ")", text("median %.3f ms", logic.median()), "0.2 ms",
           logic.median() < 0.2);
    report("peak memory over the tour", text("%.0f MB", megabytes("VmHWM")), "190 MB", megabytes("VmHWM") < 190);
}

}  // namespace bench
