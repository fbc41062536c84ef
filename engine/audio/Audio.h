#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one playing of an effect. It is never 0 and never given twice, so stopping a stale one is harmless.
using EffectId = std::uint32_t;

enum class Playback { Once, Loop };

/// One channel of music and any number of effects. By itself it is silent: a back end makes the sound.
class Audio {
public:
    virtual ~Audio() = default;

    /// A missing or damaged sound is logged and plays as silence.
    EffectId playEffect(const std::string& file, Playback playback = Playback::Once) {
        startEffect(++lastEffect_, file, playback);
        return lastEffect_;
    }
    virtual void stopEffect(EffectId /*id*/) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsPaused(bool /*paused*/) {}
    /// From 0 to 1, for the effects that are playing and those to come.
    virtual void setEffectsVolume(float /*volume*/) {}

    /// Loops a tune in place of the one that is playing. If that is the same tune, it plays on. A missing or damaged
    /// tune is logged once and plays as silence, however often it is asked for.
    virtual void playMusic(const std::string& /*file*/) {}
    virtual void stopMusic() {}
    virtual void setMusicVolume(float /*volume*/) {}

protected:
    virtual void startEffect(EffectId /*id*/, const std::string& /*file*/, Playback /*playback*/) {}

private:
    EffectId lastEffect_ = 0;
};

/// The running engine's audio.
Audio& audio();

}  // namespace engine
