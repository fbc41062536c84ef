#include "Classes/HostCalls.h"

#include <cstdlib>
#include <utility>

#include "Classes/GameState.h"
#include "Classes/Vocabulary.h"
#include "engine/Engine.h"

namespace {

void callActivity(const char* method) { host().call({"com/vorla/plovra/games/Tressolin", method, "()V"}); }

std::optional<int> leadingNumber(const char* text) {
    if (text == nullptr) return std::nullopt;
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    if (end == text || !std::in_range<int>(number)) return std::nullopt;
    return static_cast<int>(number);
}

void squeezeUpward(Scene& scene, float factor) {
    scene.setAnchor({0.5f, 1});
    logNote("Scale : %f", factor);
    if (scene.scale().y == factor) return;
    scene.setScaleY(1);
    scene.run(scaleTo(0.5f, {1, factor}));
    settings().store("Scale_Ratio", factor);
}

}  // namespace

void showChartboostJNI() { callActivity("showChartboostAds"); }

void showAdmobAndroidJNI() { callActivity("showAdmobJNI"); }

void taketoRateAppURLJNI() { callActivity("taketoRateAppURL"); }

void onBannerShown(const char* text) {
    const std::optional<int> number = leadingNumber(text);
    Scene* scene = Engine::running() ? stage().runningScene() : nullptr;
    if (!number || scene == nullptr) {
        logProblem("Banner ignored: %s", number ? "no scene is running yet" : "its text holds no usable number");
        return;
    }
    const long long share = *number + 1LL;
    if (share < 1 || share > 100) {
        logProblem("Banner ignored: %d would leave the scene %lld %% of the screen, not 1 to 100", *number, share);
        return;
    }
    ScalePixels = static_cast<float>(share);
    squeezeUpward(*scene, ScalePixels / 100);
    logNote("%d View Scale", *number);
}

void onSharingDone() { logNote("Sharing Done"); }
