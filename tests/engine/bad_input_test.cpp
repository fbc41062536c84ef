#include <SDL_mixer.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <limits>
#include <numeric>
#include <sstream>
#include <thread>

#include "Classes/QeltSpriteWithHue.h"
#include "engine/audio/Mixer.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/SoundFiles.h"

namespace {

class BadInput : public EngineTest {
protected:
    /// Expects a picture whose place is not a number to have been named once while it stayed, and once more when it
    /// comes back after a frame without it.
    void expectNamedOnceWhileItStays(Sprite& lost) {
        expectProblem("not a number");
        lost.setVisible(false);
        game.step();
        lost.setVisible(true);
        game.wait(1);
        expectProblem("not a number");
    }
};

TEST_F(BadInput, AMissingOrDamagedPictureIsNamedOnceAndStaysBlank) {
    writeAsset("junk.png", "not a picture");
    const std::string cutShort = plainPicture(kRed);
    std::filesystem::resize_file(game.assetFolder / cutShort, 50);
    for (const std::string& name : {std::string("absent.png"), std::string("junk.png"), cutShort}) {
        createSprite(layer(), name, kCentre);
        layer().add<SpriteWithHue>(0, name).setPosition(kCentre);
        EXPECT_EQ(seen(), kBlack);
        expectProblem(name);
    }
}

TEST_F(BadInput, AMissingOrDamagedParticleFileIsNamedAndEmitsNothing) {
    writeAsset("junk.plist", "<plist><dict>");
    writeAsset("bare.plist", "<plist><dict><key>perSecond</key><real>50</real></dict></plist>");
    for (const char* name : {"absent.plist", "junk.plist", "bare.plist"}) {
        layer().add<ParticleSystem>(0, name).setPosition(kCentre);
        game.wait(0.2f);
        EXPECT_EQ(seen(), kBlack);
        expectProblem(name);
    }
}

TEST_F(BadInput, DamagedSettingsReadAsDefaults) {
    for (const char* contents : {"", "{\"count\": 3", "[1, 2]"}) {
        writeAsset("settings.json", contents);
        EXPECT_EQ(Settings(game.assetFolder / "settings.json").get<int>("count"), 0);
        expectProblem("settings.json");
    }
}

TEST_F(BadInput, AFullDiskLeavesTheEarlierSettingsWhole) {
    const std::filesystem::path file = game.folder() / "small.json";
    Settings store(file);
    store.store("count", 3);
    {
        const FullDisk full;
        store.store("count", 4);
    }
    expectProblem("small.json");
    EXPECT_EQ(Settings(file).get<int>("count"), 3);
}

// What another store on the file wrote in the meantime stays too.
TEST_F(BadInput, AKeyWhoseWriteFailedIsWrittenByTheNextFlush) {
    const std::filesystem::path file = game.folder() / "shared.json";
    Settings other(file);
    Settings failing(file);
    {
        const FullDisk full;
        failing.store("language", 2);
    }
    expectProblem("shared.json");
    other.store("count", 5);
    failing.flush();
    const Settings after(file);
    EXPECT_EQ(after.get<int>("language"), 2);
    EXPECT_EQ(after.get<int>("count"), 5);
}

TEST_F(BadInput, SettingsThatCannotBeWrittenStillHoldForTheRun) {
    Settings store("/proc/velmorine/settings.json");
    store.store("count", 1);
    store.store("count", 2);
    EXPECT_EQ(store.get<int>("count"), 2);
    expectProblem("settings.json");
}

TEST_F(BadInput, WithNoAudioDeviceTheMixerSaysSoOnceAndCarriesOn) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const auto mixer = makeMixer();
    mixer->playMusic("main screen.mp3");
    mixer->stopEffect(mixer->playEffect("tap button.mp3"));
    mixer->setEffectsVolume(0);
    expectProblem("No audio device");
}

// Whatever a screen's arithmetic does, such a picture costs nothing. Behind a dozen solid pictures it was once cut
// in four by each of them, since no part of a box that is not a number lies outside the window.
TEST_F(BadInput, APictureWhosePlaceIsNotANumberIsNamedAndLeftOut) {
    constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    const std::string hider = plainPicture(kBlue, 300, 300);
    const std::string picture = plainPicture(kRed);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            createSprite(layer(), hider, {170.0f + 230 * column, 150.0f + 230 * row}, 1);
        }
    }
    const Image without = game.look();
    for (const auto& [at, scale] : std::vector<std::pair<Point, float>>{
             {{kNotANumber, 300}, 1}, {{500, kEndless}, 1}, {kCentre, kNotANumber}, {kCentre, 1e38f}}) {
        Sprite& lost = *createSprite(layer(), picture, at);
        lost.setScale(scale);
        EXPECT_TRUE(game.look().pixels == without.pixels);
        expectProblem("not a number");
        lost.removeFromParent();
        game.step();
        game.look();  // A frame without it, so that the next one is named again.
    }
}

// Every frame renders the scene anew, and a frame that decodes renders it twice: such a picture that stayed was
// named sixty times a second.
TEST_F(BadInput, APictureWhosePlaceIsNotANumberIsNamedOnceWhileItStays) {
    game.drawEveryFrame();
    Sprite& lost = square(kRed, {std::numeric_limits<float>::quiet_NaN(), 300});
    game.wait(1);
    square(kGreen);  // Decoded in a frame that leaves the other one out again.
    game.wait(1);
    expectNamedOnceWhileItStays(lost);
}

// A drawing may be painted every frame, and named such a picture as often.
TEST_F(BadInput, APictureWhosePlaceIsNotANumberInADrawingIsNamedOnceWhileItStays) {
    game.drawEveryFrame();
    Sprite lost(plainPicture(kRed));
    lost.setPosition({std::numeric_limits<float>::quiet_NaN(), 300});
    auto& copy = layer().add<RenderTexture>(0, kDesignSize);
    copy.setPosition(kCentre);
    layer().add<Copier>(0, lost, copy);
    game.wait(2);
    expectNamedOnceWhileItStays(lost);
}

// Plays a sound as a screen opened again and again would, then one that is whole. False if that cannot be heard.
using Play = bool (*)(Audio&, const std::string&);

bool playAsEffect(Audio& audio, const std::string& name) {
    const bool distinct = audio.playEffect(name) != audio.playEffect(name);
    audio.playEffect(name);
    audio.playEffect("Shower.mp3", Playback::Loop);
    return distinct && Mix_Playing(-1) == 1;
}

// The loudest sample that the mixer has put out, of 16 bits.
std::atomic<int> loudest{0};

void noteLoudest(void* /*unused*/, Uint8* stream, int bytes) {
    int most = 0;
    for (int at = 0; at + 1 < bytes; at += 2) {
        Sint16 sample = 0;
        std::memcpy(&sample, stream + at, 2);
        most = std::max(most, std::abs(static_cast<int>(sample)));
    }
    loudest = std::max(loudest.load(), most);
}

// Whether the mixer puts out more than a whisper within a second.
bool somethingIsHeard() {
    Mix_SetPostMix(noteLoudest, nullptr);
    for (int wait = 0; wait < 100 && loudest < 1000; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return loudest >= 1000;
}

// Plays a sound alone, looped. False if it cannot be heard.
bool heardAsMusic(Audio& audio, const std::string& name) {
    audio.playMusic(name);
    return somethingIsHeard() && Mix_PlayingMusic() == 1;
}

bool heardAsEffect(Audio& audio, const std::string& name) {
    audio.playEffect(name, Playback::Loop);
    return somethingIsHeard() && Mix_Playing(-1) == 1;
}

bool playAsMusic(Audio& audio, const std::string& name) {
    for (int screen = 0; screen < 3; ++screen) {
        audio.playMusic(name);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // Time for the music to be mixed.
        audio.playMusic("level screen.mp3");
    }
    return Mix_PlayingMusic() == 1;
}

// Plays a whole sound as music and as an effect. False if either cannot be heard.
bool playWhole(Audio& audio, const std::string& name) {
    audio.playMusic(name);
    audio.playEffect(name, Playback::Loop);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // Time for both to be mixed.
    return Mix_PlayingMusic() == 1 && Mix_Playing(-1) == 1;
}

const std::array<std::pair<const char*, Play>, 2> kWays{{{"effect", playAsEffect}, {"music", playAsMusic}}};
const std::array<std::pair<const char*, Play>, 2> kHearings{{{"effect", heardAsEffect}, {"music", heardAsMusic}}};

// What a process of its own logged as problems, and how it ended.
struct Outcome {
    std::vector<std::string> problems;
    int status = 0;
};

// A crash in the child cannot take the test down. It exits with 1 if the play says that nothing can be heard.
Outcome playInAChild(harness::Game& game, Play play, const std::string& name) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const bool heard = play(*makeMixer(), name);
        for (const std::string& line : game.problems) (void)!write(ends[1], (line + "\n").data(), line.size() + 1);
        _exit(heard ? 0 : 1);
    }
    close(ends[1]);
    std::string said;
    std::array<char, 256> buffer{};
    for (ssize_t got = 0; (got = read(ends[0], buffer.data(), buffer.size())) > 0;) said.append(buffer.data(), got);
    close(ends[0]);
    Outcome outcome;
    waitpid(child, &outcome.status, 0);
    for (std::istringstream lines(said); std::getline(lines, said);) outcome.problems.push_back(said);
    return outcome;
}

std::string howItEnded(int status) {
    if (WIFSIGNALED(status)) return strsignal(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? "well" : "with nothing else to be heard";
}

// The library's music decoder divided by the number of channels that a wave or AIFF file gave, kept in a byte and
// taken from the last format chunk in the whole file, and its readers of loops, names and titles trusted the sizes
// that the file gave. Each of these once took the game down, and a damaged tune was named again at every screen that
// played it. A whole one plays on.
TEST_F(BadInput, AMissingOrDamagedSoundIsNamedOnceAndSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string cutShort = contentsOf(game.assetFolder / "Shower.mp3").substr(0, 50);
    const std::string tune = contentsOf(game.assetFolder / "level screen.mp3");
    std::vector<std::pair<std::string, std::optional<std::string>>> sounds{
        {"absent.mp3", std::nullopt},
        {"empty.mp3", ""},
        {"cut short.mp3", cutShort},
        {"junk.mp3", "not a sound"},
        {"main screen.mp3", wave({waveFormat(0), kWaveSound})},
        {"lying.wav", wave({waveFormat(0), kWaveSound})},
        {"lying.aiff", aiff({aiffFormat(0), kAiffSound})},
        {"256 channels.wav", wave({waveFormat(256), kWaveSound})},
        {"256 channels", wave({waveFormat(256), kWaveSound})},
        {"256 channels.aiff", aiff({aiffFormat(256), kAiffSound})},
        {"a second format.wav", wave({waveFormat(1), waveFormat(0), kWaveSound})},
        {"a format after the sound.wav", wave({waveFormat(1), kWaveSound, waveFormat(0)})},
        {"a format after the sound.aiff", aiff({aiffFormat(1), kAiffSound, aiffFormat(0)})},
        {"an odd chunk first.wav", wave({waveChunk("note", "odd"), waveFormat(0), kWaveSound})},
        {"not a wave.wav", wave({waveFormat(0), kWaveSound}, "JUNK")},
        {"2^31 loops.wav", wave({waveFormat(1), loopsClaimed(1u << 31), kWaveSound})},
        {"2^28 loops.wav", wave({waveFormat(1), loopsClaimed(1u << 28), kWaveSound})},
        {"a long name.aiff", aiff({claimingAll("NAME"), aiffFormat(1), kAiffSound})},
        {"a long author.aiff", aiff({claimingAll("AUTH"), aiffFormat(1), kAiffSound})},
        {"a long copyright.aiff", aiff({claimingAll("(c) "), aiffFormat(1), kAiffSound})},
        {"a long title.mp3", textClaiming(0x80000000) + tune},
        {"a list of 3 bytes.wav", wave({waveFormat(1), waveChunk("LIST", "INF") + '\0', kWaveSound})},
        {"a name without its end.wav", wave({waveFormat(1), infoList({{"INAM", "Tovi"}}), kWaveSound})},
        {"a name without its end after the sound.wav", wave({waveFormat(1), kWaveSound, infoList({{"INAM", "Tovi"}})})},
        {"a name longer than its list.wav",
         wave({waveFormat(1), waveChunk("LIST", "INFO" + std::string("INAM") + lowFirst(8, 4) + "To"), kWaveSound})},
        {"half a character.mp3", tagOf(textFrame("TIT2", kWideTovi.substr(0, 10))) + tune},
        {"half a character high byte first.mp3", tagOf(textFrame("TIT2", "\2Velmorine")) + tune},
    };
    // Each text that the library read, in each encoding that it turned, claiming 2 kB past the tag.
    for (const char* frame : {"TIT2", "TPE1", "TALB", "TCOP"}) {
        for (const std::string& text : {std::string(1, '\0') + "Tovi", kWideTovi}) {
            const std::string name =
                frame + std::string(text[0] == 0 ? " of Latin-1" : " of UTF-16") + " past its tag.mp3";
            sounds.emplace_back(name, textClaiming(40 + 2000, frame, text) + tune);
        }
    }
    for (const auto& [name, contents] : sounds) {
        if (contents) writeAsset(name, *contents);
        for (const auto& [way, play] : kWays) {
            SCOPED_TRACE(name + " as " + way);
            const auto [problems, status] = playInAChild(game, play, name);
            EXPECT_EQ(howItEnded(status), "well");
            EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr(name)));
        }
    }
    writeAsset("whole.wav", wave({waveFormat(1), kWaveSound}));
    writeAsset("whole.aiff", aiff({aiffFormat(1), kAiffSound}));
    for (const char* name : {"whole.wav", "whole.aiff"}) {
        const auto [problems, status] = playInAChild(game, playWhole, name);
        EXPECT_EQ(howItEnded(status), "well") << name;
        EXPECT_THAT(problems, testing::IsEmpty()) << name;
    }
}

// A sound that the game never ships but which is whole: each plays, and is heard, as music and as an effect.
TEST_F(BadInput, AnUnusualSoundIsHeard) {
    using namespace std::string_literals;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string tune = contentsOf(game.assetFolder / "level screen.mp3");
    const std::string sound = waveChunk("data", squareWave(2));
    const std::string oneLoop = waveChunk("smpl", std::string(28, '\0') + lowFirst(1, 4) + std::string(4 + 24, '\0'));
    const std::vector<std::pair<std::string, std::string>> sounds{
        {"long title.mp3", tagOf(titleFrame(std::string(5000, 'T'))) + tune},
        {"last version's tag.mp3", lastVersionTagOf(titleFrame("Tovi", true)) + tune},
        {"two tags.mp3", tagOf(titleFrame("Tovi")) + tagOf(titleFrame("Tovi")) + tune},
        {"wide title.mp3",
         tagOf(textFrame("TIT2", kWideTovi + std::string(2, '\0')) + textFrame("TPE1", kWideTovi)) + tune},
        {"wide title high byte first.mp3",
         lastVersionTagOf(textFrame("TIT2", std::string("\2\0T\0o\0v\0i", 9), true)) + tune},
        {"old tag at the end.mp3", tune + oldTag()},
        {"tags at the end.mp3", tune + apeTag() + oldTag()},
        {"unknown chunk.wav", wave({waveChunk("tovi", "kitten"), waveFormat(1, 16), sound})},
        {"padded odd chunk.wav", wave({waveChunk("note", "odd") + '\0', waveFormat(1, 16), sound})},
        {"unpadded odd chunk.wav", wave({waveChunk("note", "odd"), waveFormat(1, 16), sound})},
        {"one loop.wav", wave({waveFormat(1, 16), oneLoop, sound, waveChunk("LIST", "INFO")})},
        {"named.wav", wave({waveFormat(1, 16), infoList({{"INAM", "Tovi's song\0"s}, {"IART", "Tovi\0"s}}), sound,
                            infoList({{"ICMT", "Hi\0"s}, {"ISFT", "Tovi\0"s}})})},
        {"named unpadded.wav",
         wave({waveFormat(1, 16), infoList({{"IART", "Tovi\0"s}, {"ICMT", "Hi\0"s}}, false), sound})},
        {"another list.wav", wave({waveFormat(1, 16), waveChunk("LIST", "adtl"), sound})},
        {"24 bits.wav", wave({waveFormat(1, 24), waveChunk("data", squareWave(3))})},
        {"floats.wav", wave({waveFormat(3, 32), waveChunk("data", squareWave(4, true))})},
        {"extensible.wav", wave({extensibleFormat(16), sound})},
        {"a cut sound.wav", wave({waveFormat(1, 16), sound}).substr(0, 44 + 3001)},
        {"8 bits.wav", wave({waveFormat(1, 8), waveChunk("data", squareWave(1))})},
        {"32 bits.wav", wave({waveFormat(1, 32), waveChunk("data", squareWave(4))})},
        {"named.aiff", aiff({aiffChunk("NAME", "Tovi"), aiffOf(2)})},
        {"8 bits.aiff", aiff({aiffOf(1)})},
        {"24 bits.aiff", aiff({aiffOf(3)})},
        {"32 bits.aiff", aiff({aiffOf(4)})},
        {"low byte first.aifc",
         aiff({lowByteFirstFormat(), aiffChunk("SSND", std::string(8, '\0') + squareWave(2))}, "AIFC")},
    };
    for (const auto& [name, contents] : sounds) {
        writeAsset(name, contents);
        for (const auto& [way, hear] : kHearings) {
            SCOPED_TRACE(name + " as " + way);
            const auto [problems, status] = playInAChild(game, hear, name);
            EXPECT_EQ(howItEnded(status), "well");
            EXPECT_THAT(problems, testing::IsEmpty());
        }
    }
}

}  // namespace
