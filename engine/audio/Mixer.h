#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

/// Audio on the sound card, which is opened for the first sound. With no sound card it logs that once and is silent.
std::unique_ptr<Audio> makeMixer();

}  // namespace engine
