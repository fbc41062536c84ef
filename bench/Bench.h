#pragma once

#include "bench/Samples.h"
#include "tests/harness/Game.h"

// Each measurement prints its own rows of the table.
namespace bench {

/// The tour, with every frame drawn: each screen at rest, in its busiest step and under its popup, each judged by the
/// floor, a frame of one blended full-window picture, drawn between its own frames.
void measureFrames(harness::Game& game);
void measureStroke(harness::Game& game);
void measureScreenChanges(harness::Game& game);
/// Start-up, the background and each screen at rest, with the real executable under Xvfb. False if its script
/// failed: it could not reach every screen, or the game logged a problem.
bool measureRealWindow();
void measureEndurance(harness::Game& game);

/// One frame, stepped and drawn to the end.
void wholeFrame(harness::Game& game);

}  // namespace bench
