// Nothing may pile up, however long a child plays. What the engine holds is counted after every round, and none of it
// may grow; the heap is read after every round too, and its trend over all of them must be flat. This part runs with
// one rasterizer thread: the threaded one keeps the storage of deleted textures for a while, which would blur the
// memory by tens of megabytes either way. Resident memory, which mapped files and the driver move too, is only shown.
// The game's own work in a frame is timed through every frame of every round, where the game plays, and the median
// of a round may not grow either.
#include <malloc.h>

#include <algorithm>
#include <array>

#include "bench/Bench.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "tests/playthroughs/Playthroughs.h"

namespace bench {
namespace {

using harness::Game;

// Over the whole run, by the trend of every round.
constexpr double kFlatMegabytes = 2;
constexpr double kFlatWork = 0.15;

/// What the engine holds, counted.
constexpr std::array<const char*, 6> kHeld{"textures",      "MB of them on the card", "drawn into",
                                           "kept drawings", "cached pictures",        "nodes"};
using Holdings = std::array<double, kHeld.size()>;

Holdings holdings() {
    const Texture::Holdings held = Texture::holdings();
    return {static_cast<double>(held.textures),     static_cast<double>(held.bytes) / (1 << 20),
            static_cast<double>(held.drawnInto),    static_cast<double>(held.keptDrawings),
            static_cast<double>(textures().size()), static_cast<double>(Node::count())};
}

/// Each count as a number, or as a range where it changed from round to round; and whether any grew. Something that
/// piles up is more in the later half of the rounds than it ever was in the first; a screen that only goes back and
/// forth between a few states has shown them all by then.
std::pair<std::string, bool> compare(const std::vector<Holdings>& rounds) {
    std::string counts;
    std::string grown;
    const auto half = rounds.begin() + static_cast<std::ptrdiff_t>(rounds.size() / 2);
    for (std::size_t i = 0; i < kHeld.size(); ++i) {
        const auto in = [i](const Holdings& a, const Holdings& b) { return a[i] < b[i]; };
        const auto [least, most] = std::minmax_element(rounds.begin(), rounds.end(), in);
        const char* format = i == 1 ? "%.1f" : "%.0f";
        counts += (counts.empty() ? "" : ", ") + text(format, (*least)[i]);
        if ((*most)[i] != (*least)[i]) counts += " to " + text(format, (*most)[i]);
        counts += std::string(" ") + kHeld[i];
        if ((*std::max_element(half, rounds.end(), in))[i] > (*std::max_element(rounds.begin(), half, in))[i]) {
            grown += (grown.empty() ? "" : ", ") + std::string(kHeld[i]);
        }
    }
    return {grown.empty() ? counts : "growing (" + grown + "): " + counts, grown.empty()};
}

/// Megabytes of the heap in use, large blocks and those of pixels included: what was freed does not count, as it does
/// in resident memory.
double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd + pixelMemoryOutsideTheHeap()) / (1 << 20);
}

/// How much the values grow from first to last by the line that fits them best.
double trend(const std::vector<double>& values) {
    const double n = static_cast<double>(values.size());
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double x = static_cast<double>(i);
        sumX += x;
        sumY += values[i];
        sumXY += x * values[i];
        sumXX += x * x;
    }
    const double denominator = n * sumXX - sumX * sumX;
    return denominator == 0 ? 0 : (n * sumXY - sumX * sumY) / denominator * (n - 1);
}

void forgetRecordings(Game& game) {
    game.log = {};  // The harness's own recordings are not the game's memory.
    game.audio.played = {};
    game.host.calls = {};
}

/// One frame a second is drawn whole: enough to load every picture that stays on screen. Of each other frame, the
/// game's own work is timed: a step, and the sketch of what it shows, which is where whatever piles up would cost.
/// The drawing is the rasterizer's, and on one thread too slow and too uneven to show a drift.
void playFrame(Game& game, Samples& work, int frame) {
    if (frame % kFramesPerSecond == 0) return wholeFrame(game);
    work.values.push_back(millisecondsOf([] {
        stage().step();
        Renderer sketch(stage().designSize(), harness::kWindow);
        stage().runningScene()->render(sketch);
    }));
}

/// Plays the rounds, reading after each, and reports what the engine holds, how the memory goes, and how the median
/// of the game's work over each round's own frames goes.
void reportDrift(Game& game, Samples& frames, const std::string& what, int rounds, const std::function<void()>& round) {
    std::vector<Holdings> held;
    std::vector<double> heap;
    std::vector<double> resident;
    std::vector<double> work;
    for (int done = 0; done < rounds; ++done) {
        frames.values.clear();
        round();
        work.push_back(frames.median());
        forgetRecordings(game);
        wholeFrame(game);  // So that what is on screen is loaded.
        held.push_back(holdings());
        heap.push_back(heapInUse());
        resident.push_back(megabytes("VmRSS"));
    }
    const auto [counts, flat] = compare(held);
    report(what + ": what the engine holds after each", counts, "nothing grows", flat);
    // A round is now and then slower for reasons of the machine's, never faster: the least of each half is compared.
    const auto half = work.begin() + static_cast<std::ptrdiff_t>(work.size() / 2);
    const double before = *std::min_element(work.begin(), half);
    const double later = *std::min_element(half, work.end());
    report(
        what + ": memory after each, and the game's work in a frame through each",
        text(
            "heap %.1f to %.1f MB, trend %+.1f MB; resident %.0f to %.0f MB, trend %+.1f MB; %.3f ms, the least of the "
            "rounds' medians in the first half of them, %.3f in the later",
            heap.front(), heap.back(), trend(heap), resident.front(), resident.back(), trend(resident), before, later),
        text("heap trend under %.0f MB; %.0f %% more work at most", kFlatMegabytes, 100 * kFlatWork),
        trend(heap) < kFlatMegabytes && later < before * (1 + kFlatWork));
}

}  // namespace

void measureEndurance(Game& game) {
    game.restart();
    Samples frames;
    game.onFrame = [&game, &frames, frame = 0]() mutable { playFrame(game, frames, ++frame); };
    reportDrift(game, frames, "20 tours", 20, [&] { harness::playTour(game); });
    game.open(kBackdrop);
    reportDrift(game, frames, "30 minutes on one screen, a burst a second", 30, [&] {
        for (int second = 0; second < 60; ++second) {
            game.tap(Point{second % 2 == 0 ? 880.0f : 120.0f, 284});
            game.wait(1);
        }
    });
    game.onFrame = [] { stage().step(); };  // The samples are gone.
}

}  // namespace bench
