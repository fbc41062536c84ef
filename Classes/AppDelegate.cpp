#include "Classes/AppDelegate.h"

#include <charconv>

#include "Classes/HelperClasses/TextLookup.h"
#include "Classes/HelperClasses/UseFulClasses/SplashActivity.h"
#include "Classes/HelperClasses/UseFulClasses/Staging.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"
#include "engine/storage/Settings.h"

namespace {

/// The number that a key is written as, if it is one.
std::optional<int> numberOf(const std::string& key) {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc() || end != key.data() + key.size() || key != std::to_string(number)) return std::nullopt;
    return number;
}

// Each numbered key from 1000 up to the stored count names a flag to clear, and one that is missing names the flag
// with the empty name. Only the keys that the store holds are visited, so a damaged count cannot stall start-up.
void resetSkeletonCacheKeys() {
    constexpr int kFirstKey = 1000;
    const int lastKey = settings().get<int>("SpineResetData");
    long long found = 0;
    for (const std::string& key : settings().keys()) {
        const std::optional<int> number = numberOf(key);
        if (!number || *number < kFirstKey || *number > lastKey) continue;
        settings().set("SpineDataFlag_" + settings().get<std::string>(key), false);
        ++found;
    }
    if (found < static_cast<long long>(lastKey) - kFirstKey + 1) settings().set("SpineDataFlag_", false);
    settings().flush();
    settings().store("SpineIndex", 1);
    settings().store("IsAppOpenFirsTime_Spine", false);
    settings().store("SpineResetData", kFirstKey);
}

void storeBannerDefaults() {
    settings().store("AdScaleRatio", 1.0f);
    settings().store("Scale_Ratio", 1.0f);
    settings().store("Ad_Gravity_Bottom", true);
}

void chooseWideScreenLayout() {
    isIphone5 = true;
    I5_PosX = 126;
    I5_Width = 0;
}

}  // namespace

bool AppDelegate::start() {
    if (restoreLanguage()) demoClass::My_LanguageCodeIs(LanguageID);
    resetSkeletonCacheKeys();
    loadTranslations();
    stage().setDesignSize(kDesignSize);
    storeBannerDefaults();
    chooseWideScreenLayout();
    stage().replaceScene(SplashActivity::createScene());
    return true;
}

void AppDelegate::enterBackground() {
    stage().setPaused(true);
    audio().setEffectsPaused(true);
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void AppDelegate::enterForeground() {
    stage().setPaused(false);
    audio().setEffectsPaused(false);
    if (isPlayBackground) audio().setMusicVolume(1);
    if (isPlayVocal) audio().setEffectsVolume(1);
}

ContextAttributes AppDelegate::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}
