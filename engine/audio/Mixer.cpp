#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kChannels = 48;
constexpr std::size_t kKeptBytes = 4 << 20;  // Of decoded effects; beyond it, those not playing are let go.

int levelOf(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

// A sound file, read at any offset. Music is read on the audio thread and effects on this one, so no offset of the
// file is shared: each read gives its own.
class OpenedFile final : public FileBytes {
public:
    explicit OpenedFile(const std::filesystem::path& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
        struct stat status {};
        if (descriptor_ >= 0 && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
            size_ = static_cast<std::uint64_t>(status.st_size);
        } else if (descriptor_ >= 0) {
            ::close(descriptor_);  // A pipe or a device would keep the thread that draws waiting.
            descriptor_ = -1;
        }
    }
    ~OpenedFile() override {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    std::uint64_t size() const override { return size_; }

    std::size_t read(std::uint64_t at, char* into, std::size_t count) const override {
        std::size_t done = 0;
        while (done < count) {
            const ssize_t got = pread(descriptor_, into + done, count - done, static_cast<off_t>(at + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

private:
    int descriptor_;
    std::uint64_t size_ = 0;
};

// What the library reads of a sound: never the file itself, only the view that the check rebuilt of it.
struct Viewed {
    explicit Viewed(const std::filesystem::path& path) : file(path) {}

    OpenedFile file;
    SoundView view;
    Sint64 at = 0;
};

Viewed& viewed(SDL_RWops* source) { return *static_cast<Viewed*>(source->hidden.unknown.data1); }

Sint64 sizeOfView(SDL_RWops* source) { return static_cast<Sint64>(viewed(source).view.size()); }

Sint64 seekInView(SDL_RWops* source, Sint64 offset, int whence) {
    Viewed& view = viewed(source);
    const Sint64 end = sizeOfView(source);
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? view.at : end;
    if (whence != RW_SEEK_SET && whence != RW_SEEK_CUR && whence != RW_SEEK_END) return SDL_SetError("Unknown seek");
    if (offset < -from) return SDL_SetError("Seek before the start of a sound");
    return view.at = from + std::min(offset, std::numeric_limits<Sint64>::max() - from);  // Past the end, as in a file.
}

// Only whole objects are read, as from memory.
std::size_t readFromView(SDL_RWops* source, void* into, std::size_t size, std::size_t count) {
    Viewed& view = viewed(source);
    if (size == 0 || view.at >= sizeOfView(source)) return 0;
    count = std::min(count, static_cast<std::size_t>(sizeOfView(source) - view.at) / size);
    const std::size_t got = view.view.read(view.file, view.at, static_cast<char*>(into), count * size) / size;
    view.at += static_cast<Sint64>(got * size);
    return got;
}

std::size_t writeToView(SDL_RWops* /*source*/, const void* /*from*/, std::size_t /*size*/, std::size_t /*count*/) {
    SDL_SetError("A sound is only read");
    return 0;
}

int closeView(SDL_RWops* source) {
    delete &viewed(source);
    SDL_FreeRW(source);
    return 0;
}

// Files are opened and closed here: left to do it, the library forgets to close a damaged one.
using File = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The checked view of a sound, or none if it is missing or damaged.
File openView(const std::string& name) {
    auto sound = std::make_unique<Viewed>(assetPath(name));
    if (!sound->file.isOpen()) return {nullptr, SDL_RWclose};
    sound->view = viewOf(sound->file);
    if (sound->view.kind == SoundView::Kind::Damaged) return {nullptr, SDL_RWclose};
    SDL_RWops* source = SDL_AllocRW();
    if (source == nullptr) return {nullptr, SDL_RWclose};
    source->type = SDL_RWOPS_UNKNOWN;
    source->size = sizeOfView;
    source->seek = seekInView;
    source->read = readFromView;
    source->write = writeToView;
    source->close = closeView;
    source->hidden.unknown.data1 = sound.release();
    return {source, SDL_RWclose};
}

// Music is decoded as the kind that the check found, whatever the file's name.
Mix_MusicType kindOf(SDL_RWops* source) { return viewed(source).view.kind == SoundView::Kind::Mp3 ? MUS_MP3 : MUS_WAV; }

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
        musicSource_ = openView(file);
        if (musicSource_) music_.reset(Mix_LoadMUSType_RW(musicSource_.get(), kindOf(musicSource_.get()), 0));
        return music_ != nullptr;
    }

    Sound decoded(const std::string& file) {
        if (const auto known = sounds_.find(file); known != sounds_.end()) return known->second;
        makeRoom();
        const File source = openView(file);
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
    std::set<std::string> refusedMusic_;  // Each is logged once, and later plays as silence without a word.
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace

std::unique_ptr<Audio> makeMixer() { return std::make_unique<Mixer>(); }

}  // namespace engine
