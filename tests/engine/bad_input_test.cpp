#include <sys/resource.h>

#include <csignal>
#include <limits>

#include "Classes/QeltSpriteWithHue.h"
#include "engine/audio/Mixer.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/EngineTest.h"

namespace {

using BadInput = EngineTest;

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
    expectProblem("not a number");
    lost.setVisible(false);
    game.step();
    lost.setVisible(true);
    game.wait(1);
    expectProblem("not a number");
}

TEST_F(BadInput, AMissingOrDamagedSoundIsNamedAndSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    writeAsset("junk.mp3", "not a sound");
    const auto mixer = makeMixer();
    for (const char* name : {"absent.mp3", "junk.mp3"}) {
        EXPECT_NE(mixer->playEffect(name), mixer->playEffect(name));
        expectProblem(name);
        mixer->playMusic(name);
        expectProblem(name);
    }
}

}  // namespace
