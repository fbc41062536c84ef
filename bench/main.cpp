// Prints how quick the game is, as a Markdown table. Name a part (frames, moments, endurance) to measure only that.
#include <cstdio>

#include "bench/Bench.h"

int main(int argc, char** argv) {
    const auto wanted = [&](const std::string& part) { return argc < 2 || part == argv[1]; };
    harness::Game game;
    game.onMilestone = {};
    const double floor = bench::measureFloor(game);
    std::printf("The floor, a frame of one blended full-window picture, is %.2f ms.\n\n", floor);
    std::puts("| | measured | goal | |\n|---|---|---|---|");
    if (wanted("frames")) bench::measureFrames(game, floor);
    if (wanted("moments")) {
        bench::measureStroke(game);
        bench::measureScreenChanges(game);
        bench::measureRealWindow();
    }
    if (wanted("endurance")) bench::measureEndurance(game);
    for (const std::string& problem : game.problems) std::puts(problem.c_str());
    return game.problems.empty() ? 0 : 1;
}
