/*
 * Plays the face, back and hair spas, each through a chore function that keepAtIt is given. A
 * chore reads the state of the screen off its sprites, does the first step that applies and
 * returns, so it needs no memory of earlier steps. Popups and single taps return early, and the
 * tools follow in a chain of || that stops at the first one reporting true. In the face and hair
 * spas a visible mask tells the second shower and towel from the first.
 */
#include "tests/playthroughs/Chores.h"

namespace harness {
namespace {

constexpr const char* kShowerButton = "Phase1_Img_Tool2.png";
constexpr const char* kTowelButton = "Phase1_Towel_btn.png";
constexpr int kPutDown = 222;

void faceSpaChore(Game& game) {
    // The same shower and towel buttons serve before and after the mask, so the suffix keeps their
    // step names apart: face-spa-shower, and later face-spa-shower-again.
    const std::string again = game.sprite("Phase1_FullMask.png").visible() ? "-again" : "";
    useShelfTool(game, "face-spa-soap", "Phase1_Img_Tool1.png", {440, 330, 630, 580}) ||
        useShelfTool(game, "face-spa-shower" + again, kShowerButton, {650, 330, 740, 500}) ||
        useShelfTool(game, "face-spa-towel" + again, kTowelButton, {440, 340, 660, 590}) ||
        useShelfTool(game, "face-spa-mask", "Phase1_Brush.png", {480, 330, 730, 570}) ||
        useShelfTool(game, "face-spa-eye-mask", "Phase1_Glass_on_chr.png", {550, 480, 600, 500}) ||
        useShelfTool(game, "face-spa-tweezers", "Phase1_Close_Tweezer_Button.png", {570, 450, 710, 520});
    // Either of two clock pictures will do, as a chore may end on one or the other.
    if (game.sees("Common_Clock_9.png") || game.sees("Common_Clock_10.png")) game.milestone("face-spa-clock");
}

void chooseGel(Game& game) {
    game.wait(2);
    // If the choice is not in sight after 2 s, the chore ends without a tap.
    if (!game.sees("p2_popUp_2.png")) return;
    game.milestone("back-spa-popup");
    game.tap("p2_popUp_2.png");
    game.wait(1.6f);
}

void dropGel(Game& game, const Node& bottle) {
    // The bottle counts as taken at a rotation of exactly 40, and the gel as dropped once
    // p2_Rub.png is in sight.
    if (!take(game, bottle, [&] { return bottle.rotation() == 40; })) return;
    work(game, "back-spa-gel", zigzag({290, 190, 460, 300}), [&] { return game.sees("p2_Rub.png"); });
}

void spreadGel(Game& game) {
    game.press({350, 345});
    // The spreading is over when the shower button lights up, which is also what lets
    // useBackSpaTool go on from there.
    work(game, "back-spa-spread", zigzag({240, 260, 450, 430}), [&] { return isLit(game, "p2_pnl_Shower.png"); });
}

// The button's own opacity tells where the tool is: 0 while it is in hand, and above 0 again when
// it is back. As in a chain of ||, false passes the turn to the next tool, and true ends the chore
// even if take failed.
bool useBackSpaTool(Game& game, const std::string& step, const std::string& button, Rect area) {
    if (!isLit(game, button, kPutDown)) return false;
    const Sprite& sprite = game.sprite(button);
    if (take(game, sprite, [&] { return sprite.opacity() == 0; })) {
        work(game, step, zigzag(area), [&] { return sprite.opacity() > 0; });
    }
    return true;
}

// Spreading is due in two states: p2_Rub.png is in sight, or the mask of the chosen gel is lit
// while the shower button is not yet. The second one lets a chore resume when p2_Rub.png is gone.
bool gelAwaitsSpreading(const Game& game) {
    const bool masked = isLit(game, numbered("p2_Back_Mask_%d.png", Selected_DropColor));
    return game.sees("p2_Rub.png") || (masked && !isLit(game, "p2_pnl_Shower.png", kPutDown));
}

void backSpaChore(Game& game) {
    // The front picture's parent is what gets taken and tilted, so opacity, place and rotation are
    // read from that node and not from the sprite.
    const Node& bottle = *game.sprite("p2_Drop_Front.png").parent();
    if (game.sees("p2_popUp_Panel.png")) return chooseGel(game);
    // A live bottle outside the view ends the chore with nothing done, rather than letting it go
    // on to the tools.
    if (bottle.opacity() == kLive) return Game::inView(bottle) ? dropGel(game, bottle) : void();
    if (gelAwaitsSpreading(game)) return spreadGel(game);
    useBackSpaTool(game, "back-spa-shower", "p2_pnl_Shower.png", {450, 310, 580, 400}) ||
        useBackSpaTool(game, "back-spa-towel", "p2_Towel_btn.png", {240, 250, 500, 450}) ||
        useBackSpaTool(game, "back-spa-stones", "p2_Stone_Btn.png", {250, 160, 450, 310});
    if (game.sees("Common_Clock_9.png") || game.sees("Common_Clock_10.png")) game.milestone("back-spa-clock");
}

void chooseHairband(Game& game) {
    game.wait(0.5f);
    if (!game.sees("Panel_Hairband3.png")) return;
    game.milestone("hair-spa-hairbands");
    game.tap("Panel_Hairband3.png");
    game.wait(2);
    game.milestone("hair-spa-hairband-done");
    game.wait(3.5f);
}

// The hairband panel comes first, then the two single taps, and only then the shelf tools.
void hairSpaChore(Game& game) {
    constexpr Rect kHair{320, 90, 670, 600};
    const std::string again = game.sprite("3Hair_Mask.png").visible() ? "-again" : "";
    if (game.sees("3HairbandPanel.png")) return chooseHairband(game);
    if (game.sees("3Head_Towel.png") && !game.sees("3Hair_Dirt.png")) return game.tap(Point{494, 620});
    if (isLit(game, "3Head_Clipart_Btn.png")) return game.tap("3Head_Clipart_Btn.png");
    useShelfTool(game, "hair-spa-shampoo", "3Sampoo_Btn.png", {260, 70, 590, 570}) ||
        useShelfTool(game, "hair-spa-shower" + again, kShowerButton, {420, 120, 740, 560}) ||
        useShelfTool(game, "hair-spa-towel" + again, kTowelButton, {kHair.left, 200, kHair.right, kHair.top}) ||
        useShelfTool(game, "hair-spa-conditioner", "3Condisner_Btn.png", {280, 80, 620, 580}) ||
        useShelfTool(game, "hair-spa-comb", "3Comb_Btn.png", {kHair.left, 200, 620, 550});
}

}  // namespace

void playFaceSpa(Game& game, const Enough& enough) {
    keepAtIt(game, "face-spa", enough, [&] { faceSpaChore(game); });
}

void playBackSpa(Game& game, const Enough& enough) {
    keepAtIt(game, "back-spa", enough, [&] { backSpaChore(game); });
}

void playHairSpa(Game& game, const Enough& enough) {
    keepAtIt(game, "hair-spa", enough, [&] { hairSpaChore(game); });
}

}  // namespace harness
