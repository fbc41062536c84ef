/*
 * Passes requests to the host's activity and takes its reports back. A banner report goes through
 * wholeNumber and a range check before squeezeUpward touches the scene, so a rejected one leaves
 * scene, settings and ScalePixels as they were.
 */
#include "Classes/HostCalls.h"

#include <charconv>
#include <cstring>

#include "Classes/GameState.h"
#include "Classes/Vocabulary.h"
#include "engine/Engine.h"

namespace {

void callActivity(const char* method) { host().call({"com/vorla/plovra/games/Tressolin", method, "()V"}); }

/// The number that the whole text spells in plain decimal digits, with a minus at most; none for anything else, so
/// that "1e9", "0x50", "89.0" and " 89" are not read as the digits they start with.
std::optional<int> wholeNumber(const char* text) {
    if (text == nullptr) return std::nullopt;
    const char* end = text + std::strlen(text);
    int number = 0;
    const auto [stop, error] = std::from_chars(text, end, number);
    // Overflow and empty text show up in error; trailing characters leave stop short of end, as
    // "89.0" does at its point.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

void squeezeUpward(Scene& scene, float factor) {
    // With the anchor on the top edge, shrinking the height frees space at the bottom.
    scene.setAnchor({0.5f, 1});
    logNote("Scale : %f", factor);
    if (scene.scale().y == factor) return;
    // Each squeeze starts from full height, even when the scene was already squeezed.
    scene.setScaleY(1);
    scene.run(scaleTo(0.5f, {1, factor}));
    settings().store("Scale_Ratio", factor);
}

}  // namespace

void showChartboostJNI() { callActivity("showChartboostAds"); }

void showAdmobAndroidJNI() { callActivity("showAdmobJNI"); }

void taketoRateAppURLJNI() { callActivity("taketoRateAppURL"); }

void onBannerShown(const char* text) {
    const std::optional<int> number = wholeNumber(text);
    Scene* scene = Engine::running() ? stage().runningScene() : nullptr;
    if (!number || scene == nullptr) {
        logProblem("Banner ignored: %s", number ? "no scene is running yet" : "its text is not a whole number");
        return;
    }
    // The sum is a long long, so the largest int cannot overflow. "89" gives a share of 90 and a
    // factor of 0.9.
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
