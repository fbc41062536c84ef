// Things that happen once, and must not keep a child waiting.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "Classes/Menus/MainScreen.h"
#include "Classes/Menus/Navigation.h"
#include "bench/Bench.h"
#include "tests/playthroughs/Chores.h"

namespace bench {
namespace {

using harness::Game;

double slowestOfThreeChanges(Game& game, const std::function<void()>& change) {
    double slowest = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        stage().replaceScene(sceneWith<Layer>());
        wholeFrame(game);
        textures().clear();
        slowest = std::max(slowest, millisecondsOf([&] {
                               change();
                               wholeFrame(game);
                           }));
    }
    return slowest;
}

}  // namespace

void measureStroke(Game& game) {
    game.restart();
    game.open(kFaceSpa);
    harness::playFaceSpa(game, [&] { return harness::isLit(game, "Phase1_Brush.png"); });
    game.wait(2);
    game.press(game.where("Phase1_Brush.png"));
    game.moveTo({900, 200});
    wholeFrame(game);
    Samples strokes;
    for (int stroke = 0; stroke < 100; ++stroke) {
        strokes.values.push_back(millisecondsOf([&] {
            game.engine().touch(TouchPhase::Moved, 0, game.toPixel({stroke % 2 == 0 ? 400.0f : 900.0f, 200}));
            wholeFrame(game);
        }));
    }
    game.lift();
    report("a 500-unit paint stroke, with its frame", text("median %.1f ms", strokes.median()), "16.7 ms",
           strokes.median() < 16.7);
}

void measureScreenChanges(Game& game) {
    std::map<double, std::string> times;
    times[slowestOfThreeChanges(game, [] { stage().replaceScene(MainScreen::createScene()); })] = "title";
    times[slowestOfThreeChanges(game, openMap)] = "map";
    for (int activity = kFaceSpa; activity <= kAward; ++activity) {
        Which_Level = activity;
        times[slowestOfThreeChanges(game, openChosenActivity)] = "activity " + std::to_string(activity);
    }
    const auto& [slowest, name] = *times.rbegin();
    report("a screen change with an empty cache",
           text("%.0f to %.0f ms (%s)", times.begin()->first, slowest, name.c_str()), "100 ms", slowest < 100);
}

/// Percent of a core at rest in a real window before frames that would look like the last were spared, as measured
/// then on a quiet machine, and the goal now. The still map under 2 %, and the photo shoot, as still, under 3 %; the
/// title no dearer than the dearest run then; the award half of what it cost while it was still drawn whole (271 %).
/// Each other activity about half again the most that it cost in eight runs, four of them on a busy machine, each
/// timed from the line that the activity logs once it is in place: room for a noisy machine, while a real step back
/// fails.
struct AtRest {
    const char* screen;
    double before;
    double goal;
};
constexpr std::array<AtRest, 10> kAtRest{{{"title", 318, 336},
                                          {"map", 192, 2},
                                          {"face spa", 219, 22},
                                          {"back spa", 209, 18},
                                          {"hair spa", 187, 24},
                                          {"hair styling", 206, 18},
                                          {"make-up", 207, 35},
                                          {"dress-up", 194, 35},
                                          {"photo shoot", 188, 3},
                                          {"award", 268, 135}}};

/// A line of the script: a screen's name, a tab, and its percent or why it was not measured.
std::pair<std::string, std::string> readScreen(std::FILE* script) {
    std::array<char, 512> line{};
    if (script == nullptr || std::fgets(line.data(), line.size(), script) == nullptr) return {"", "not measured"};
    std::string read(line.data());
    if (read.ends_with('\n')) read.pop_back();
    const std::size_t tab = read.find('\t');
    if (tab == std::string::npos) return {read, "not measured"};
    return {read.substr(0, tab), read.substr(tab + 1)};
}

bool measureRealWindow() {
    double startSeconds = -1;
    double backgroundPercent = -1;
    std::FILE* script = popen("xvfb-run -a -s '-screen 0 1400x900x24' " REAL_WINDOW_COMMAND, "r");
    bool measured = script != nullptr && std::fscanf(script, "%lf %lf\n", &startSeconds, &backgroundPercent) == 2;
    report("start to the splash on screen", text("%.2f s", startSeconds), "0.25 s", measured && startSeconds < 0.25);
    report("in the background", text("%.1f %% of a core", backgroundPercent), "1 %", measured && backgroundPercent < 1);
    for (const auto& [screen, before, goal] : kAtRest) {
        const auto [name, reading] = measured ? readScreen(script) : std::pair<std::string, std::string>{};
        char* end = nullptr;
        const double percent = std::strtod(reading.c_str(), &end);
        const bool read = measured && name == screen && !reading.empty() && *end == '\0';
        measured = read;
        report(text("%s at rest in a real window (was %.0f %%)", screen, before),
               read              ? text("%.1f %% of a core", percent)
               : reading.empty() ? "not measured"
                                 : reading,
               text("%.0f %%", goal), read && percent <= goal);
    }
    // A row that was not measured has missed its goal already; the script fails too if the game logged a problem.
    return script != nullptr && pclose(script) == 0;
}

}  // namespace bench
