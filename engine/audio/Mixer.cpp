#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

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

// Music is decoded as the kind its name gives. Guessed from the content, any damaged file that opens like a wave
// reaches the library's wave decoder, which divides by the number of channels that its header gives.
Mix_MusicType kindOf(const std::string& file) {
    static const std::map<std::string, Mix_MusicType> kinds{
        {".mp3", MUS_MP3}, {".ogg", MUS_OGG}, {".opus", MUS_OPUS}, {".flac", MUS_FLAC}, {".wav", MUS_WAV}};
    const auto kind = kinds.find(std::filesystem::path(file).extension().string());
    return kind == kinds.end() ? MUS_NONE : kind->second;
}

// How the library's music decoder reads the chunks of a wave or AIFF file: which one gives the number of channels,
// and where in it. An AIFF file writes numbers high byte first, and it alone has an odd chunk padded to an even size.
struct Layout {
    Uint32 format;
    Sint64 channelsAt;
    bool aiff;
};

// Named .wav, a file that starts with RIFF, or even with WAVE, reaches the wave decoder whatever form it gives.
std::optional<Layout> layoutOf(SDL_RWops* source) {
    const Uint32 kind = SDL_ReadLE32(source);
    SDL_ReadLE32(source);  // The size of the whole, which the decoder does not heed.
    const Uint32 form = SDL_ReadLE32(source);
    if (kind == SDL_FOURCC('R', 'I', 'F', 'F') || kind == SDL_FOURCC('W', 'A', 'V', 'E')) {
        return Layout{SDL_FOURCC('f', 'm', 't', ' '), 2, false};
    }
    const bool aiff = form == SDL_FOURCC('A', 'I', 'F', 'F') || form == SDL_FOURCC('A', 'I', 'F', 'C');
    if (kind == SDL_FOURCC('F', 'O', 'R', 'M') && aiff) return Layout{SDL_FOURCC('C', 'O', 'M', 'M'), 0, true};
    return std::nullopt;
}

// The decoder keeps the number in a byte, so that 256 channels are none to it.
bool givesNoChannels(SDL_RWops* source, Layout layout) {
    SDL_RWseek(source, layout.channelsAt, RW_SEEK_CUR);
    const Uint16 channels = layout.aiff ? SDL_ReadBE16(source) : SDL_ReadLE16(source);  // 0 if it is cut short.
    return channels % 256 == 0;
}

// The decoder reads the chunks to the end of the file, past the sound and past the size that the header gives, and
// the last format chunk wins. Any one that gives no channels marks the file as damaged.
bool anyFormatGivesNoChannels(SDL_RWops* source, Layout layout) {
    const Sint64 end = SDL_RWsize(source);
    for (Sint64 at = SDL_RWtell(source); at + 8 <= end; at = SDL_RWtell(source)) {
        const Uint32 chunk = SDL_ReadLE32(source);
        const Uint32 size = layout.aiff ? SDL_ReadBE32(source) : SDL_ReadLE32(source);
        if (chunk == layout.format && givesNoChannels(source, layout)) return true;
        SDL_RWseek(source, at + 8 + size + (layout.aiff ? size & 1 : 0), RW_SEEK_SET);
    }
    return false;
}

// The library's music decoder divides by the number of channels of a wave or AIFF file, so one that gives none takes
// the game down; the other fields of its header, a rate or a sample size of 0 among them, it refuses or plays. The
// effects' loader plays some such files, those whose first format chunk is whole: they are refused there too, so that
// a file is damaged whichever way it is played. The file is read again from its start afterwards.
bool saysItHasNoChannels(SDL_RWops* source) {
    const std::optional<Layout> layout = layoutOf(source);
    const bool none = layout && anyFormatGivesNoChannels(source, *layout);
    SDL_RWseek(source, 0, RW_SEEK_SET);
    return none;
}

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
        if (refusedMusic_.contains(file)) return;
        if (load(file) && Mix_PlayMusic(music_.get(), -1) == 0) return;
        music_.reset();
        refusedMusic_.insert(file);
        reportDamage(file);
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

    bool load(const std::string& file) {
        musicSource_ = openAsset(file);
        if (musicSource_ && !saysItHasNoChannels(musicSource_.get())) {
            music_.reset(Mix_LoadMUSType_RW(musicSource_.get(), kindOf(file), 0));
        }
        return music_ != nullptr;
    }

    Sound decoded(const std::string& file) {
        if (const auto known = sounds_.find(file); known != sounds_.end()) return known->second;
        makeRoom();
        const File source = openAsset(file);
        Mix_Chunk* chunk = source && !saysItHasNoChannels(source.get()) ? Mix_LoadWAV_RW(source.get(), 0) : nullptr;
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
    std::set<std::string> refusedMusic_;  // Each is logged once, and later plays as silence without a word.
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace

std::unique_ptr<Audio> makeMixer() { return std::make_unique<Mixer>(); }

}  // namespace engine
