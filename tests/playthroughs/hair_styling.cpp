/*
 * Plays the hair-styling screen one chore at a time. Each chore looks at which sprites are in
 * sight or lit, does the first thing that fits, and returns. Nothing is remembered here between
 * chores: the game's sprites and its Selected_ColorBottle alone decide what comes next. Open
 * panels go before buttons, bottle and brush, and the four hand tools come last.
 */
#include "tests/playthroughs/Chores.h"

namespace harness {
namespace {

constexpr int kInHand = 10;  // A z-order.

// False means that the tool was not on offer, so that chore moves on to the next one. Once taking
// it has been tried the result is true, even if take failed, and the chore ends there.
bool useTool(Game& game, const std::string& step, const std::string& button, const std::vector<Point>& path) {
    if (!isLit(game, button) || game.sprite(button).busy()) return false;
    const Sprite& tool = game.sprite(button);
    if (take(game, tool, [&] { return tool.z() == kInHand; })) {
        // Either sign ends the work: the tool has left the in-hand z-order, or it has faded to
        // opacity 0.
        work(game, "hair-styling-" + step, path, [&] { return tool.z() != kInHand || tool.opacity() == 0; });
    }
    return true;
}

/// One knot, and then the other.
std::vector<Point> combing(const Game& game) {
    std::vector<Point> path;
    for (const char* knot : {"p6_durt_Left.png", "p6_durt_Right.png"}) {
        const Sprite& sprite = game.sprite(knot);
        // The y offsets go 80, -20, 80, -20, so the strokes cross the knot up to 32 times. A
        // hidden knot adds no points, which leaves the path to the other one.
        for (int stroke = 0; sprite.visible() && stroke < 32; ++stroke) {
            path.push_back(sprite.position() + Point{0, stroke % 2 == 0 ? 80.0f : -20.0f});
        }
    }
    return path;
}

void chooseColour(Game& game) {
    game.wait(1.2f);
    // Without a bottle in sight nothing is tapped, and the chore just ends.
    if (!game.sees("p6_color_Bottle_5.png")) return;
    game.milestone("hair-styling-popup");
    game.tap("p6_color_Bottle_5.png");
    game.wait(1.6f);
}

// The bottle counts as taken once its picture has changed to a p6_bottle_color one, and as poured
// once the stage stops taking input.
void pour(Game& game, const Sprite& bottle) {
    if (!take(game, bottle, [&] { return bottle.picture().starts_with("p6_bottle_color"); })) return;
    work(game, "hair-styling-pour", {{1020, 250}, {1030, 240}}, [] { return !stage().inputEnabled(); });
    game.wait(1.5f);
}

// The handle is either the panel's button or the brush itself. The glass being in sight decides
// between dipping and painting, and the end of painting is read from the brush whichever handle
// was taken.
void dipAndPaint(Game& game, const Sprite& handle) {
    const Sprite& brush = game.sprite("p6_use_Brush.png");
    if (!stage().inputEnabled()) return;
    if (!take(game, handle, [&] { return !game.sees("Setting_2.png"); })) return;
    if (game.sees("p6_Front_Glass.png")) {
        work(game, "hair-styling-dip", {{950, 320}, {900, 310}}, [] { return !stage().inputEnabled(); });
    } else {
        work(game, "hair-styling-paint", zigzag({180, 300, 520, 700}), [&] { return brush.z() != kInHand; });
    }
}

void chooseBow(Game& game) {
    game.wait(1.6f);
    game.milestone("hair-styling-bows");
    game.tap("p6_bow_thumb_2.png");
    game.wait(2.5f);
}

void chore(Game& game) {
    // With Selected_ColorBottle at 3 this is p6_sd_Object-3.png.
    const std::string restingBottle = numbered("p6_sd_Object-%d.png", Selected_ColorBottle);
    if (game.sees("p6_Panel2.png")) return chooseColour(game);
    if (game.sees("p6_Panel3.png")) return chooseBow(game);
    if (isLit(game, "p6_Bow.png")) return game.tap("p6_Bow.png");
    if (isLit(game, "p6_Bottle.png")) return game.tap("p6_Bottle.png");
    if (game.sees("p6_bottle_buch.png")) return game.tap("p6_bottle_buch.png");
    if (game.sees(restingBottle)) return pour(game, game.sprite(restingBottle));
    if (isLit(game, "p6_hair_dye_brush.png")) return dipAndPaint(game, game.sprite("p6_hair_dye_brush.png"));
    if (game.sees("p6_use_Brush.png")) return dipAndPaint(game, game.sprite("p6_use_Brush.png"));
    useTool(game, "comb", "p6_Comb.png", combing(game)) ||
        useTool(game, "scissors", "p6_Sissor.png", zigzag({620, 420, 660, 480})) ||
        useTool(game, "straightener", "p6_Straightner.png", zigzag({680, 400, 720, 460})) ||
        useTool(game, "curler", "p6_Comb_2.png", zigzag({560, 580, 760, 670}));
}

}  // namespace

void playHairStyling(Game& game, const Enough& enough) {
    keepAtIt(game, "hair-styling", enough, [&] { chore(game); });
}

}  // namespace harness
