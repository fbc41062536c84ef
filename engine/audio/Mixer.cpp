#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kChannels = 48;
constexpr std::size_t kKeptBytes = 4 << 20;  // Of decoded effects; beyond it, those not playing are let go.

int levelOf(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

// Files are opened and closed here: left to do it, the library forgets to close a damaged one.
using File = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

File openAsset(const std::string& name) { return {SDL_RWFromFile(assetPath(name).c_str(), "rb"), SDL_RWclose}; }

class Mixer final : public Audio {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() override {
        if (!isOpen()) return;
        Mix_HaltChannel(-1);
        music_.reset();
        channels_ = {};
        sounds_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void stopEffect(EffectId id) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (id != 0 && channels_[channel].id == id) Mix_HaltChannel(channel);
        }
    }

    void stopAllEffects() override {
        if (isOpen()) Mix_HaltChannel(-1);
    }

    void setEffectsPaused(bool paused) override {
        if (isOpen()) (paused ? Mix_Pause : Mix_Resume)(-1);
    }

    void setEffectsVolume(float volume) override {
        effectsVolume_ = volume;
        applyVolumes();
    }

    void playMusic(const std::string& file) override {
        if (!open() || (music_ && file == musicName_)) return;
        music_.reset();
        musicName_ = file;
        musicSource_ = openAsset(file);
        if (musicSource_) music_.reset(Mix_LoadMUS_RW(musicSource_.get(), 0));
        if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) reportDamage(file);
    }

    void stopMusic() override { music_.reset(); }

    void setMusicVolume(float volume) override {
        musicVolume_ = volume;
        applyVolumes();
    }

private:
    using Sound = std::shared_ptr<Mix_Chunk>;
    struct Channel {
        EffectId id = 0;
        Sound sound;
    };

    void startEffect(EffectId id, const std::string& file, Playback playback) override {
        const Sound sound = open() ? decoded(file) : nullptr;
        if (!sound) return;
        const int channel = Mix_PlayChannel(-1, sound.get(), playback == Playback::Loop ? -1 : 0);
        if (channel >= 0) channels_[channel] = {id, sound};
    }

    bool isOpen() const { return opened_.value_or(false); }

    bool open() {
        if (opened_) return *opened_;
        opened_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
        if (!*opened_) {
            logProblem("No audio device (%s): playing silently", SDL_GetError());
            return false;
        }
        Mix_AllocateChannels(kChannels);
        applyVolumes();
        return true;
    }

    void applyVolumes() const {
        if (!isOpen()) return;
        Mix_Volume(-1, levelOf(effectsVolume_));
        Mix_VolumeMusic(levelOf(musicVolume_));
    }

    Sound decoded(const std::string& file) {
        if (const auto known = sounds_.find(file); known != sounds_.end()) return known->second;
        makeRoom();
        const File source = openAsset(file);
        Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source.get(), 0) : nullptr;
        if (chunk == nullptr) reportDamage(file);
        return sounds_[file] = chunk == nullptr ? nullptr : Sound(chunk, Mix_FreeChunk);
    }

    void makeRoom() {
        std::size_t bytes = 0;
        for (const auto& [file, sound] : sounds_) bytes += sound ? sound->alen : 0;
        if (bytes < kKeptBytes) return;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) == 0) channels_[channel] = {};
        }
        std::erase_if(sounds_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

    static void reportDamage(const std::string& file) { logProblem("Missing or damaged sound \"%s\"", file.c_str()); }

    std::optional<bool> opened_;           // None until it has been tried.
    std::map<std::string, Sound> sounds_;  // A damaged one stays in as null, so it is logged once.
    std::array<Channel, kChannels> channels_;
    File musicSource_{nullptr, SDL_RWclose};  // Read for as long as the music plays.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::string musicName_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace

std::unique_ptr<Audio> makeMixer() { return std::make_unique<Mixer>(); }

}  // namespace engine
