// Plays sound files through the engine's own mixer, each in a child process of its own, so that a file that takes
// the mixer down takes only its child. Built sanitized, it is what tools/fuzz_sounds/fuzz_sounds drives.
//
//     velmorine_sound_probe ASSET_FOLDER LOG_FOLDER SECONDS NAME...
//
// Each named asset is played twice, as music and as an effect, each time in a new child whose stderr goes to
// LOG_FOLDER/NAME.music.log or NAME.effect.log. For each play it prints one line, "WAY OUTCOME NAME", where the outcome
// is "well", "exit N", "signal N" or "hang" (not done within SECONDS, after which the child is made to abort so that
// the sanitizer prints where it was). Music is played for its first second: until 44,100 frames have been mixed. An
// effect is decoded whole as it is loaded, and then mixed a little. It exits with 2 if no audio device could be had.

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kNoAudio = 2;
constexpr long kFramesOfASecond = 44100;  // The mixer mixes at 44.1 kHz.
constexpr long kFramesOfAnEffect = 4096;

// The engine only has to be there to find the assets: it draws nothing, so it needs no GL context.
class Silent final : public engine::Application, public engine::Host {
public:
    bool start() override { return true; }
    void enterBackground() override {}
    void enterForeground() override {}
    engine::ContextAttributes contextAttributes() const override { return {}; }
    void call(const engine::HostCall& /*call*/) override {}
};

std::atomic<long> framesMixed{0};

// The mixer mixes 16-bit stereo: four bytes a frame.
void countFrames(void* /*unused*/, Uint8* /*stream*/, int bytes) { framesMixed += bytes / 4; }

// Should they never be mixed, the parent's time limit ends the child.
void waitForFrames(long frames) {
    while (framesMixed < frames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Runs in the child. The mixer is made, played and closed here, so that the closing is tried too.
int play(const std::string& way, const std::string& name) {
    auto mixer = engine::makeMixer();
    if (way == "music") {
        mixer->playMusic(name);
    } else {
        mixer->playEffect(name);
    }
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return kNoAudio;
    Mix_SetPostMix(countFrames, nullptr);
    if (way == "music" && Mix_PlayingMusic() == 1) waitForFrames(kFramesOfASecond);
    if (way == "effect" && Mix_Playing(-1) > 0) waitForFrames(kFramesOfAnEffect);
    mixer.reset();
    return 0;
}

std::string outcomeOf(int status) {
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? "well" : "exit " + std::to_string(WEXITSTATUS(status));
}

// Waits for the child for at most the limit; a child still running then is made to abort, and killed if even that
// does not end it.
std::string awaitChild(pid_t child, std::chrono::duration<double> limit) {
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(child, SIGABRT);
            // Time for the sanitizer to say where it was.
            const Clock::time_point patience = Clock::now() + std::chrono::seconds(5);
            while (waitpid(child, &status, WNOHANG) == 0 && Clock::now() < patience) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return "hang";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return outcomeOf(status);
}

std::string playInAChild(const std::string& way, const std::string& name, const std::filesystem::path& logs,
                         double seconds) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const std::string log = (logs / (name + "." + way + ".log")).string();
        const int file = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file >= 0) dup2(file, STDERR_FILENO);
        _exit(play(way, name));  // Leaks are not looked for: the library's are not what is sought.
    }
    return awaitChild(child, std::chrono::duration<double>(seconds));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ASSET_FOLDER LOG_FOLDER SECONDS NAME...\n", argv[0]);
        return 1;
    }
    // The disk driver mixes as fast as it can, into nothing; the environment may name another.
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    setenv("SDL_DISKAUDIODELAY", "0", 0);
    const std::filesystem::path logs = argv[2];
    const double seconds = std::atof(argv[3]);
    Silent silent;
    engine::Audio none;
    const engine::Engine engine(silent, {silent, none, argv[1], logs, {0, 0}});
    for (int argument = 4; argument < argc; ++argument) {
        for (const char* way : {"music", "effect"}) {
            const std::string outcome = playInAChild(way, argv[argument], logs, seconds);
            if (outcome == "exit " + std::to_string(kNoAudio)) {
                std::fprintf(stderr, "No audio device\n");
                return kNoAudio;
            }
            std::printf("%s %s %s\n", way, outcome.c_str(), argv[argument]);
        }
    }
    return 0;
}
