// Prints how quick the game is, as a Markdown table. Name a part (frames, moments, endurance) to measure only that.
// It exits 0 only when every row that it measured met its goal and the game logged no problem.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/Bench.h"

namespace {

constexpr std::array<std::string_view, 3> kParts{"frames", "moments", "endurance"};

/// Says on stderr which parts there are.
void nameTheParts(const std::string& unknown) {
    std::string parts;
    for (const std::string_view known : kParts) parts += (parts.empty() ? "" : ", ") + std::string(known);
    std::fprintf(stderr, "There is no part \"%s\". The parts are %s; with none named, all are measured.\n",
                 unknown.c_str(), parts.c_str());
}

/// The endurance rows, from this program asked for them alone, so that its GL starts with one rasterizer thread; false
/// if that program's exit says that a row missed its goal or the game logged a problem.
bool enduranceApart(const char* program) {
    std::fflush(stdout);
    std::FILE* part = popen(("'" + std::string(program) + "' endurance").c_str(), "r");
    if (part == nullptr) return false;
    bool rows = false;
    std::array<char, 1024> line{};
    while (std::fgets(line.data(), line.size(), part) != nullptr) {
        if (rows) std::fputs(line.data(), stdout);
        rows = rows || std::string(line.data()).starts_with("|---");  // Its own heading is already printed.
    }
    std::fflush(stdout);
    return pclose(part) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string part = argc < 2 ? "" : argv[1];
    if (!part.empty() && std::ranges::find(kParts, part) == kParts.end()) {
        nameTheParts(part);
        return 2;
    }
    const auto wanted = [&](const std::string& name) { return part.empty() || part == name; };
    // The threaded rasterizer holds deleted textures' storage for a while, which blurs the memory that this reads.
    if (part == "endurance") setenv("LP_NUM_THREADS", "0", 1);
    harness::Game game;
    game.onMilestone = {};
    bool passedApart = true;  // What the real window's script and the endurance part run apart say by their exits.
    std::puts("| | measured | goal | |\n|---|---|---|---|");
    if (wanted("frames")) bench::measureFrames(game);
    if (wanted("moments")) {
        bench::measureStroke(game);
        bench::measureScreenChanges(game);
        passedApart = bench::measureRealWindow();
    }
    if (part == "endurance") bench::measureEndurance(game);
    if (part.empty()) passedApart = enduranceApart(argv[0]) && passedApart;
    for (const std::string& problem : game.problems) std::puts(problem.c_str());
    return game.problems.empty() && bench::everyGoalMet() && passedApart ? 0 : 1;
}
