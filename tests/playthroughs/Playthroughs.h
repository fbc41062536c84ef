#pragma once

// Each activity played by touches alone, as a child would: look at what is on offer, and do that. So each can take
// over from any state of its screen. One that gets stuck, or has to scribble for over 15 s, throws.

#include "tests/harness/Game.h"

namespace harness {

/// Asked between chores: has the playthrough come far enough?
using Enough = std::function<bool()>;

// These play until the completion popup is up, or until it is enough.
void playFaceSpa(Game& game, const Enough& enough = {});
void playBackSpa(Game& game, const Enough& enough = {});
void playHairSpa(Game& game, const Enough& enough = {});
void playHairStyling(Game& game, const Enough& enough = {});
void playMakeUp(Game& game, const Enough& enough = {});
void playDressUp(Game& game, const Enough& enough = {});
// These have no end: they see all there is.
void playBackdrop(Game& game, const Enough& enough = {});
void playAward(Game& game, const Enough& enough = {});

/// The playthrough of whichever activity is running.
void playActivity(Game& game, const Enough& enough = {});
/// Back to the map, by Next if the completion popup is up, or else by the home button.
void leaveActivity(Game& game);
/// From the title screen through all eight activities, and back to it.
void playTour(Game& game);

/// Opens a category of the dress-up or make-up panel, and waits until it takes taps.
void openCategory(Game& game, const std::string& button);
/// Turns pages forward until the thumbnail shows, taps it, and waits until she wears it.
void tapThumbnail(Game& game, const std::string& thumbnail);

}  // namespace harness
