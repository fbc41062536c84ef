/*
 * Does the small jobs that a playthrough is made of: picking up a tool, scribbling with it and
 * repeating chores until the popup is up. take leaves the finger down on success, and work relies
 * on that and lifts it at the end. Limits in game seconds turn a playthrough that is stuck into an
 * exception.
 */
#include "tests/playthroughs/Chores.h"

namespace harness {

std::vector<Point> zigzag(Rect area) {
    // A height of 150 gives 5 strokes and 12 points: rows 0 to 5 going down, then 5 to 0 going up,
    // each row now met at the opposite side. Below 60 there is a single stroke each way.
    const int strokes = 1 + 2 * static_cast<int>(area.height() / 60);
    std::vector<Point> points;
    for (int turn = 0; turn < 2 * (strokes + 1); ++turn) {
        const int row = turn <= strokes ? turn : 2 * strokes + 1 - turn;
        points.push_back({turn % 2 == 0 ? area.left : area.right,
                          mix(area.top, area.bottom, static_cast<float>(row) / static_cast<float>(strokes))});
    }
    return points;
}

void keepAtIt(Game& game, const std::string& activity, const Enough& enough, const std::function<void()>& chore) {
    constexpr float kPatience = 240;
    const float start = game.seconds();
    while (!game.completed()) {
        // Stopping early skips the "-complete" milestone; an empty condition never stops it.
        if (enough && enough()) return;
        if (game.seconds() - start > kPatience) throw std::runtime_error("stuck in the " + activity);
        chore();
        // Time must pass even when the chore did nothing, or the patience would never run out.
        game.wait(0.4f);
    }
    game.milestone(activity + "-complete");
}

bool take(Game& game, const Node& node, const Condition& inHand) {
    game.press(game.where(node));
    if (inHand()) return true;
    game.lift();
    return false;
}

void work(Game& game, const std::string& step, const std::vector<Point>& path, const Condition& done) {
    constexpr float kLongest = 15;
    const float start = game.seconds();
    float nextLook = 0.9f;  // A long step is looked at again, when there is more to see.
    const auto watch = [&] {
        if (game.seconds() - start > nextLook) {
            game.milestone(step + "-under-way");
            // Looks come after 0.9 s and 2.5 s; the next would be at 30 s, beyond the 15 s limit,
            // so there is no third.
            nextLook = nextLook < 2 ? 2.5f : 2 * kLongest;
        }
        if (game.seconds() - start > kLongest) throw std::runtime_error(step + " takes too long");
        return done();
    };
    game.scribble(path, watch);
    logNote("Playthrough: %s took %.1f s", step.c_str(), game.seconds() - start);
    game.lift();
    game.wait(0.5f);
    game.milestone(step + "-done");
}

bool isLit(const Game& game, const std::string& picture, int opacity) {
    return game.sees(picture) && game.sprite(picture).opacity() >= opacity;
}

bool useShelfTool(Game& game, const std::string& step, const std::string& button, Rect area) {
    if (!isLit(game, button)) return false;
    const Sprite& sprite = game.sprite(button);
    if (take(game, sprite, [&] { return !sprite.visible(); })) {
        if (game.sees("p2_Rub.png")) game.milestone(step + "-rub-marks");  // They go at the first stroke.
        // The button is hidden while its tool is in hand, so it is the change of opacity that
        // tells when the step is done.
        work(game, step, zigzag(area), [&] { return sprite.opacity() != kLive; });
    }
    // True says that the button was live, even if the tool did not come to hand.
    return true;
}

}  // namespace harness
