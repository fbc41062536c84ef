#include "Classes/AppDelegate.h"

#include "Classes/HelperClasses/TextLookup.h"
#include "Classes/HelperClasses/UseFulClasses/SplashActivity.h"
#include "Classes/HelperClasses/UseFulClasses/Staging.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"
#include "engine/storage/Settings.h"

namespace {

void resetSkeletonCacheKeys() {
    constexpr int kFirstKey = 1000;
    for (long long key = kFirstKey; key <= settings().get<int>("SpineResetData"); ++key) {
        settings().store("SpineDataFlag_" + settings().get<std::string>(std::to_string(key)), false);
    }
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
    towerPositions = loadPropertyList("MultiLanguage.plist");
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
