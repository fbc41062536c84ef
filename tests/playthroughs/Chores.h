#pragma once

// What the playthroughs are made of.

#include "Classes/HelperClasses/UseFulClasses/Staging.h"
#include "tests/playthroughs/Playthroughs.h"

namespace harness {

using Condition = std::function<bool()>;

/// An ordinary scribble: to and fro over an area, down it and up again.
std::vector<Point> zigzag(Rect area);

/// Does one chore after another until the completion popup is up. A chore may do nothing, and be tried again.
void keepAtIt(Game& game, const std::string& activity, const Enough& enough, const std::function<void()>& chore);

/// Puts a finger on a node. If the tool is then not `inHand`, it lifts again, and the answer is false.
bool take(Game& game, const Node& node, const Condition& inHand);
/// With the tool in hand, scribbles until it is `done`, with a milestone on the way and one at the end.
void work(Game& game, const std::string& step, const std::vector<Point>& path, const Condition& done);

/// Is a sprite with this picture in view, and at least that opaque?
bool isLit(const Game& game, const std::string& picture, int opacity = kLive);

/// For the spas with shelves: if the button is live, works its tool over an area until the button is back.
bool useShelfTool(Game& game, const std::string& step, const std::string& button, Rect area);

}  // namespace harness
