// Nothing may pile up, however long a child plays.
#include "bench/Bench.h"
#include "tests/playthroughs/Playthroughs.h"

namespace bench {
namespace {

using harness::Game;

struct Reading {
    double memory;
    double frameTime;
};

Reading takeReading(Game& game) {
    game.log = {};  // The harness's own recordings are not the game's memory.
    game.audio.played = {};
    game.host.calls = {};
    Samples frames;
    for (int frame = 0; frame < 600; ++frame) frames.values.push_back(millisecondsOf([&] { wholeFrame(game); }));
    return {megabytes("VmRSS"), frames.median()};
}

/// Takes a reading after the first round, and after the last.
void reportDrift(Game& game, const std::string& what, int rounds, const std::function<void()>& round) {
    round();
    const Reading first = takeReading(game);
    for (int done = 1; done < rounds; ++done) round();
    const Reading last = takeReading(game);
    report(what,
           text("%.0f to %.0f MB; %.1f to %.1f ms a frame", first.memory, last.memory, first.frameTime, last.frameTime),
           "flat", last.memory < first.memory * 1.05 && last.frameTime < first.frameTime * 1.15);
}

}  // namespace

// One frame a second is drawn: enough to load every picture that stays on screen.
void measureEndurance(Game& game) {
    game.restart();
    game.onFrame = [&game, frame = 0]() mutable {
        ++frame % kFramesPerSecond == 0 ? wholeFrame(game) : stage().step();
    };
    reportDrift(game, "20 tours", 20, [&] { harness::playTour(game); });
    game.open(kBackdrop);
    reportDrift(game, "30 minutes on one screen, a burst a second", 30, [&] {
        for (int second = 0; second < 60; ++second) {
            game.tap(Point{second % 2 == 0 ? 880.0f : 120.0f, 284});
            game.wait(1);
        }
    });
}

}  // namespace bench
