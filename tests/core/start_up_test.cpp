/*
 * Tests the start of the game, the banner that squeezes the scene, and the lookup of translated
 * texts. The start-up tests change the settings of the running game, restart it, and read the
 * outcome from the file and not from memory. The banner tests call onBannerShown and compare the
 * scene's scale with the ratio that was saved. The lookup tests choose a language and ask for
 * texts, and those that replace the table restart the game before they ask.
 */
#include <optional>
#include <string>

#include "Classes/HelperClasses/TextLookup.h"
#include "Classes/HelperClasses/UseFulClasses/SplashActivity.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"
#include "Classes/HostCalls.h"
#include "Classes/Menus/MainScreen.h"
#include "tests/engine/EngineTest.h"

using testing::IsEmpty;

namespace {

using StartUp = GameTest;
using Banner = EngineTest;
using TextLookup = EngineTest;

// Opens the file again at each call, so that a value held only in memory is not found.
Settings onDisk(const harness::Game& game) { return Settings(game.folder() / "settings.json"); }

TEST_F(StartUp, FromAnEmptyStoreTheSplashShowsForAMoment) {
    EXPECT_EQ(LanguageID, 10);
    EXPECT_THAT(game.host.calls, IsEmpty());
    EXPECT_EQ(onDisk(game).get<int>("SpineResetData"), 1000);
    EXPECT_TRUE(onDisk(game).get<bool>("Ad_Gravity_Bottom"));
    game.screenshot("splash");
    // The splash must still be there at 0.15 seconds and be gone at 0.2.
    game.wait(0.15f);
    EXPECT_TRUE(game.isOn<SplashActivity>());
    game.wait(0.05f);
    EXPECT_TRUE(game.isOn<MainScreen>());
}

TEST_F(StartUp, AUsedStoreIsTidied) {
    settings().set("Scale_Ratio", 0.9f);
    // The count takes in the number it names: the cat under 1002 has its flag cleared, while the
    // dog under 1003 lies past it and keeps its own.
    settings().set("SpineResetData", 1002);
    settings().set("1002", std::string("cat"));
    settings().set("1003", std::string("dog"));
    settings().set("SpineDataFlag_cat", true);
    settings().set("SpineDataFlag_dog", true);
    game.restart();
    EXPECT_EQ(demoClass::GetAdScaleRatio(), 1);
    EXPECT_FALSE(onDisk(game).get<bool>("SpineDataFlag_cat"));
    EXPECT_TRUE(onDisk(game).get<bool>("SpineDataFlag_dog"));
    EXPECT_EQ(onDisk(game).get<int>("SpineResetData"), 1000);
}

TEST_F(StartUp, AHugeCountInADamagedStoreDoesNotSlowItAndTheFlagsThereAreStillCleared) {
    const auto timedRestart = [&] {
        const auto start = std::chrono::steady_clock::now();
        game.restart();
        return std::chrono::steady_clock::now() - start;
    };
    // Timed first on the same machine, so that the limit below grows with a slow one. The added
    // 300 ms keep a very short usual time from making that limit too tight.
    const auto usual = timedRestart();
    settings().set("SpineResetData", 30'000'000);
    settings().set("1000", std::string("cat"));
    settings().set("29999999", std::string("dog"));
    // Read as a number this would be 30000, well within the count, so the owl's flag survives only
    // if keys are compared as they are written.
    settings().set("030000", std::string("owl"));
    settings().set("SpineDataFlag_cat", true);
    settings().set("SpineDataFlag_dog", true);
    settings().set("SpineDataFlag_owl", true);
    EXPECT_LT(timedRestart(), 2 * usual + std::chrono::milliseconds(300));
    EXPECT_FALSE(onDisk(game).get<bool>("SpineDataFlag_cat") || onDisk(game).get<bool>("SpineDataFlag_dog"));
    EXPECT_TRUE(onDisk(game).get<bool>("SpineDataFlag_owl")) << "a key written with a leading zero is no number";
    EXPECT_EQ(onDisk(game).get<int>("SpineResetData"), 1000);
}

TEST_F(StartUp, TheBackgroundStopsTimeAndSoundAndSavesWhatWasNotFlushed) {
    settings().set("GameOverCounter", 5);
    game.engine().enterBackground();
    // Far longer than the splash lasts, so still being on it shows that time stood still.
    game.wait(1);
    EXPECT_TRUE(game.isOn<SplashActivity>());
    EXPECT_TRUE(game.audio.paused);
    EXPECT_EQ(onDisk(game).get<int>("GameOverCounter"), 5);
    game.engine().enterForeground();
    game.waitFor<MainScreen>();
    EXPECT_FALSE(game.audio.paused);
    EXPECT_EQ(game.audio.musicVolume, 1);
}

TEST_F(Banner, SqueezesTheSceneTowardsItsTop) {
    square(kRed).setScale(20);
    onBannerShown("89");
    game.wait(0.5f);
    const Image frame = game.look();
    EXPECT_EQ(frame.at(600, 0).red, 255);
    // At a scale of 0.9 a tenth of the height is left free. That is 76.8 of 768, and the scene's
    // origin rises by as much because its top stays where it is.
    EXPECT_THAT(layer().toWorld().apply(Point{0, 0}), IsNear(0, 76.8));
    EXPECT_FLOAT_EQ(onDisk(game).get<float>("Scale_Ratio"), 0.9f);
    EXPECT_TRUE(game.logged("Scale : 0.900000") && game.logged("89 View Scale"));
    // Looked at without a wait, so a squeeze that began again from the full height would be
    // caught.
    onBannerShown("89");
    EXPECT_FLOAT_EQ(stage().runningScene()->scale().y, 0.9f) << "the same banner again does not make it jump";
}

// A taken number leaves one percent more than it says: 0 gives 1, 89 gives 90, and 99 gives the
// whole 100, which makes it the highest one taken. The long numbers lie at the edge of a 32-bit
// int, one past it, and beyond 64 bits, so that one which wraps round on reading cannot slip in as
// a small number.
TEST_F(Banner, OnlyAWholeNumberInRangeIsTaken) {
    struct Case {
        const char* text;
        std::optional<float> share;  // Of the screen height, in percent, that a taken text leaves the scene.
    };
    constexpr std::nullopt_t kRefused = std::nullopt;  // The scene keeps the whole screen, and a problem is logged.
    // clang-format off
    const std::vector<Case> cases{
        {"0", 1},            {"89", 90},               {"089", 90},              {"99", 100},
        {"-1", kRefused},    {"100", kRefused},        {nullptr, kRefused},      {"", kRefused},
        {"tall", kRefused},  {"-", kRefused},          {"1e9", kRefused},        {"1.0E9", kRefused},
        {"89.0", kRefused},  {"89.5", kRefused},       {"0x50", kRefused},       {"50abc", kRefused},
        {"abc50", kRefused}, {"+50", kRefused},        {" 50", kRefused},        {"50 ", kRefused},
        {"5 0", kRefused},   {"-150", kRefused},       {"2147483647", kRefused}, {"2147483648", kRefused},
        {"99999999999999999999", kRefused},
    };
    // clang-format on
    for (const auto& [text, share] : cases) {
        // A std::string cannot be made from a null pointer, so that row gets a text of its own.
        const std::string shown = std::string(text != nullptr ? text : "(null)") + (share ? " taken" : " refused");
        SCOPED_TRACE(shown);
        const float left = share.value_or(100);
        // Without a new start a refused text would keep the share of the row before it, and not
        // 100.
        game.restart();
        game.waitFor<MainScreen>();
        onBannerShown(text);
        game.wait(0.5f);
        EXPECT_FLOAT_EQ(ScalePixels, left);
        EXPECT_FLOAT_EQ(stage().runningScene()->scale().y, left / 100);
        EXPECT_FLOAT_EQ(onDisk(game).get<float>("Scale_Ratio"), left / 100);
        if (!share) expectProblem("Banner");
        // The expected message has been taken off the list by now, so whatever is left was not
        // asked for.
        EXPECT_THAT(game.problems, testing::IsEmpty());
        game.problems.clear();  // So that a fault is told once, in its own row.
    }
}

TEST_F(TextLookup, EveryTextIsTranslatedIntoEveryLanguageAndTheStoredChoiceWins) {
    for (const char* key : {"Find the 5 circle", "spots to apply", "Choose Hair Color"}) {
        std::set<std::string> texts;
        for (const int language : {2, 10, 13, 15, 19, 21, 26, 29, 34, 41, 54}) {
            chooseLanguage(language);
            // Chosen first and then overwritten, so a lookup that went by this variable would give
            // the same text for all the languages.
            LanguageID = 0;
            texts.insert(YorbMultiLanguageString(key));
        }
        // A set keeps equal texts once: if two of the eleven languages shared a text, ten would be
        // left.
        EXPECT_EQ(texts.size(), 11) << key;
    }
}

TEST_F(TextLookup, WhatTheTableCannotSayStaysEnglish) {
    // A text that the table does not have comes back as it was given, and is logged.
    EXPECT_STREQ(YorbMultiLanguageString("Hello"), "Hello");
    expectProblem("Hello");
    for (const int language : {-1, 55}) {
        chooseLanguage(language);
        EXPECT_STREQ(YorbMultiLanguageString("spots to apply"), "spots to apply");
        expectProblem("spots to apply");
    }
}

const std::string kThreeLanguages =
    "<array><string>spots to apply</string><string>spots to apply</string><string>بقع</string></array>";

// Once the file is named, its words are not named as well at every lookup.
TEST_F(TextLookup, ADamagedTableIsNamedOnceAndEveryTextStaysEnglish) {
    const std::string& good = kThreeLanguages;
    // Arabic is the one of the three whose word differs from the key. A table taken in part, such
    // as the last one with its good first row, would therefore show itself.
    chooseLanguage(kArabic);
    for (const std::string& contents : std::vector<std::string>{
             "junk",
             "<plist><array>" + good + "</array></plist>",
             "<plist><integer>5</integer></plist>",
             "<plist><dict/></plist>",
             "<plist><dict><key>spots to apply</key><string>Flecken</string></dict></plist>",
             "<plist><dict><key>spots to apply</key><array><integer>5</integer></array></dict></plist>",
             "<plist><dict><key>spots to apply</key><array><dict/><dict/><dict/></array></dict></plist>",
             "<plist><dict><key>spots to apply</key>" + good +
                 "<key>Choose Hair Color</key><real>1</real></dict></plist>",
         }) {
        SCOPED_TRACE(contents);
        writeAsset("MultiLanguage.plist", contents);
        game.restart();
        for (int screen = 0; screen < 2; ++screen) {
            EXPECT_STREQ(YorbMultiLanguageString("spots to apply"), "spots to apply");
            EXPECT_STREQ(YorbMultiLanguageString("Choose Hair Color"), "Choose Hair Color");
        }
        expectProblem("MultiLanguage.plist");
    }
}

// A table of fewer languages than the globe offers is well formed, but lacks its words in the others. Each screen looks
// its words up again, so each is named the first time only.
TEST_F(TextLookup, AWordThatAShortTableLacksIsNamedOnceInEachLanguage) {
    writeAsset("MultiLanguage.plist", "<plist><dict><key>spots to apply</key>" + kThreeLanguages +
                                          "<key>Choose Hair Color</key>" + kThreeLanguages + "</dict></plist>");
    game.restart();
    // The braces make an int of kArabic, since the items of the list must share one type. The
    // table has words for Arabic but ends before 10 and 20.
    for (const int language : {int{kArabic}, 10, 20}) {
        chooseLanguage(language);
        for (int screen = 0; screen < 3; ++screen) {
            YorbMultiLanguageString("spots to apply");
            YorbMultiLanguageString("Choose Hair Color");
        }
    }
    EXPECT_STREQ(YorbMultiLanguageString("spots to apply"), "spots to apply");
    // Two words in two languages were each looked up three times or more, and still make four
    // messages, in the order in which they were first missed.
    EXPECT_THAT(game.problems, testing::ElementsAre(testing::HasSubstr("\"spots to apply\" into language 10"),
                                                    testing::HasSubstr("\"Choose Hair Color\" into language 10"),
                                                    testing::HasSubstr("\"spots to apply\" into language 20"),
                                                    testing::HasSubstr("\"Choose Hair Color\" into language 20")));
    game.problems.clear();
}

}  // namespace
