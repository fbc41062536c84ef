// The activities that change how she looks, and show it off.
#include "Classes/DressUp/Wardrobe.h"
#include "Classes/MakeUp/MakeUpCategory.h"
#include "tests/playthroughs/Chores.h"

namespace harness {

void openCategory(Game& game, const std::string& button) {
    game.waitUntil([] { return stage().inputEnabled(); }, "input");
    game.tap(button);
    game.wait(1.5f);
}

void tapThumbnail(Game& game, const std::string& thumbnail) {
    // Ten turns at most, so a thumbnail that never shows cannot keep the loop going.
    for (int turns = 0; !game.sees(thumbnail) && turns < 10; ++turns) {
        game.tap("prewe.png");
        game.wait(1);
    }
    game.tap(thumbnail);
    game.wait(1);
}

void playMakeUp(Game& game, const Enough& enough) {
    std::size_t turn = 0;
    keepAtIt(game, "make-up", enough, [&] {
        // The count lives outside the chore, so each chore takes the next category, and after the
        // last one the remainder leads back to the first.
        const MakeUpCategory category = kMakeUpCategories[turn++ % kMakeUpCategories.size()];
        openCategory(game, numbered("MV_MainPanel_Obj_%d.png", category));
        game.tap(thumbnailOf(category, 2));
        game.wait(0.3f);
        game.milestone(numbered("make-up-%d-done", category));
        if (category == kStickers) game.wait(2);
    });
}

void playDressUp(Game& game, const Enough& enough) {
    std::size_t turn = 0;
    game.wait(3);
    keepAtIt(game, "dress-up", enough, [&] {
        // Garments go round as the make-up categories do. The panel buttons and milestones are
        // numbered from 1, so the garment of value 0 has main_panal_1.png and dress-up-1-done.
        const Garment garment = kGarments[turn++ % kGarments.size()];
        openCategory(game, numbered("main_panal_%d.png", garment + 1));
        game.tap(numbered(railOf(garment).thumbnails, 1));
        game.wait(0.6f);
        game.milestone(numbered("dress-up-%d-done", garment + 1));
        if (garment == kWings) game.wait(1.5f);
    });
}

void playBackdrop(Game& game, const Enough& enough) {
    const auto press = [&](Point arrow) {
        game.tap(arrow);
        game.wait(2);
    };
    game.wait(5.2f);
    // Goes to the first backdrop before the loop below, which waits for numbers 1 to 4 in that
    // order. Three presses are enough from the fourth if each goes back by one.
    for (int turns = 0; turns < 3 && !game.sees("background_1.png"); ++turns) press({120, 284});
    // An empty std::function throws when called, and enough is empty by default, so it is tested
    // before it is asked.
    for (int backdrop = 1; backdrop <= 4 && !(enough && enough()); ++backdrop) {
        game.waitUntil([&] { return game.sees(numbered("background_%d.png", backdrop)); }, "the next backdrop");
        game.milestone(numbered("backdrop-%d", backdrop));
        press({880, 284});
    }
}

// Nothing is touched here: the two milestones fall after 5.2 s and 10.7 s of waiting, whatever
// enough would say.
void playAward(Game& game, const Enough& /*enough*/) {
    game.wait(5.2f);
    game.milestone("award-cheers");
    game.wait(5.5f);
    game.milestone("award-later");
}

}  // namespace harness
