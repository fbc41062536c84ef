#pragma once

#include "Classes/Vocabulary.h"

/// The sounds of the tool in hand. The shower has an id of its own, so no rubbing timer can cut or double it.
class ToolSounds {
public:
    /// Plays the sound, unless the last one has yet to be re-armed. If it played, it is for the caller to re-arm.
    bool rub(const std::string& file) {
        if (!soundArmed) return false;
        soundArmed = false;
        loopSoundId = play(file);
        return true;
    }
    void rearm() { soundArmed = true; }
    void stopRubbing() const { audio().stopEffect(loopSoundId); }

    void startShower() {
        audio().stopEffect(showerSoundId);
        showerSoundId = audio().playEffect("Shower.mp3", Playback::Loop);
    }

    /// Plays a sound that lasts until the tool is done, or any finger lifts.
    void hum(const std::string& file) { loopSoundId = play(file); }

    void stop() const {
        stopRubbing();
        audio().stopEffect(showerSoundId);
    }

private:
    bool soundArmed = true;
    EffectId loopSoundId = 0;
    EffectId showerSoundId = 0;
};
