/*
 * Plays the game's own sounds through the mixer and then asks SDL_mixer itself what is playing and
 * how loud, so the checks do not rest on the mixer's own account. Each test gets a fresh mixer
 * from the fixture.
 */
#include <SDL_mixer.h>

#include "engine/audio/Mixer.h"
#include "tests/engine/EngineTest.h"

namespace {

class Mixer : public EngineTest {
protected:
    // The body runs after makeMixer() has returned, so the dummy driver counts for audio that is
    // opened later than that.
    Mixer() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    static int effectsPlaying() { return Mix_Playing(-1); }

    std::unique_ptr<Audio> mixer = makeMixer();
};

TEST_F(Mixer, ManyEffectsOverlapAndAStaleIdCutsNone) {
    const EffectId stale = mixer->playEffect("Shower.mp3", Playback::Loop);
    mixer->stopEffect(stale);
    // More than the eight channels SDL_mixer starts with. They loop so that none can end before
    // the count.
    for (int effect = 0; effect < 32; ++effect) mixer->playEffect("Shower.mp3", Playback::Loop);
    // A newer effect may have the channel that this id once named, and must play on.
    mixer->stopEffect(stale);
    mixer->stopEffect(0);
    EXPECT_EQ(effectsPlaying(), 32);
    mixer->stopAllEffects();
    EXPECT_EQ(effectsPlaying(), 0);
}

TEST_F(Mixer, AVolumeSetBeforeTheFirstSoundHolds) {
    mixer->setEffectsVolume(0);
    mixer->setMusicVolume(0);
    mixer->playEffect("Shower.mp3");
    mixer->playMusic("main screen.mp3");
    // A volume of -1 asks without changing anything.
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(Mixer, EverySoundDecodesWhileALoopPlaysOn) {
    mixer->playEffect("Shower.mp3", Playback::Loop);
    for (const auto& asset : std::filesystem::directory_iterator(game.assetFolder)) {
        if (asset.path().extension() == ".mp3") mixer->stopEffect(mixer->playEffect(asset.path().filename()));
    }
    EXPECT_EQ(effectsPlaying(), 1);
}

// Each tune is checked before it is played, and none of the game's own may be taken for damaged.
TEST_F(Mixer, EverySoundPlaysAsMusic) {
    for (const auto& asset : std::filesystem::directory_iterator(game.assetFolder)) {
        if (asset.path().extension() != ".mp3") continue;
        mixer->playMusic(asset.path().filename());
        EXPECT_EQ(Mix_PlayingMusic(), 1) << asset.path().filename();
    }
}

}  // namespace
