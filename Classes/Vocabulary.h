#pragma once

// What nearly every file of the game says. The game speaks the engine's words without a prefix.

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

using namespace engine;

/// Plays a voice or an effect once.
inline EffectId play(const std::string& file) { return audio().playEffect(file); }
