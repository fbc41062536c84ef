#pragma once

#include "Classes/Vocabulary.h"

/// Plays an effect for as long as the action lasts. If the node's actions are stopped, the effect plays to its end.
Action QeltSoundAction(const std::string& soundFile, float duration, Playback loopFlag = Playback::Once);
/// Sets the node's tag, taking no time.
Action QeltTagChange(int newTag);
/// Sets the node's z-order, taking no time.
Action QeltZorderLocal(int newZOrder);
