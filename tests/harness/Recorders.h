#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Host.h"

namespace harness {

/// Audio that makes no sound but remembers it. Like the real one, it logs a file that is missing.
class RecordedAudio : public engine::Audio {
public:
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool isPaused) override { paused = isPaused; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void playMusic(const std::string& file) override;
    void stopMusic() override { music.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    /// How often an effect has been started.
    int timesPlayed(const std::string& file) const;
    /// Was the effect stopped since it was last started?
    bool wasStopped(const std::string& file) const { return !unstopped_.contains(file); }
    /// The effects that are looping now.
    std::vector<std::string> loops() const;

    std::vector<std::string> played;  ///< Every effect started, in order.
    std::string music;
    float effectsVolume = 1;
    float musicVolume = 1;
    bool paused = false;

private:
    void startEffect(engine::EffectId id, const std::string& file, engine::Playback playback) override;

    std::map<std::string, engine::EffectId> unstopped_;
    std::map<engine::EffectId, std::string> loops_;
};

/// A host that only remembers what it was asked.
class RecordedHost : public engine::Host {
public:
    void call(const engine::HostCall& call) override;
    int timesCalled(const std::string& method) const;

    std::vector<std::string> calls;  ///< In order, each as "method" or "method(argument)".
};

}  // namespace harness
