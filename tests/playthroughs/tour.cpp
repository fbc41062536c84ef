/*
 * Chooses the playthrough of the running activity, finds the way out of it, and joins both into a
 * tour of all activities.
 */
#include "Classes/Menus/LEvel_2.h"
#include "Classes/Menus/MainScreen.h"
#include "tests/playthroughs/Chores.h"

namespace harness {

void playActivity(Game& game, const Enough& enough) {
    constexpr std::array kPlaythroughs{playFaceSpa, playBackSpa, playHairSpa,  playHairStyling,
                                       playMakeUp,  playDressUp, playBackdrop, playAward};
    // Which_Level counts from 1: 1 gives playFaceSpa and 8 playAward, and at() throws for a number
    // outside the table.
    kPlaythroughs.at(Which_Level - 1)(game, enough);
}

void leaveActivity(Game& game) {
    for (int tries = 0; !game.isOn<LEvel_2>(); ++tries) {
        if (tries == 5) throw std::runtime_error("cannot leave the activity");
        // One tap a try, on the first way out in sight, so the order is the preference.
        for (const char* wayOut : {"GameOver/BtnNext.png", "Setting_2.png", "Setting_7.png", "Close-Button.png"}) {
            if (!game.sees(wayOut)) continue;
            game.tap(wayOut);
            break;
        }
        game.wait(1);
    }
}

void playTour(Game& game) {
    for (int activity = kFaceSpa; activity <= kAward; ++activity) {
        game.open(static_cast<Activity>(activity));
        playActivity(game);
        leaveActivity(game);
    }
    game.goToMap();
    game.tap("Back.png");
    game.waitFor<MainScreen>();
}

}  // namespace harness
