#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float backIn(float t) {
    constexpr float kOvershoot = 1.7f;  // About a tenth of the way.
    return t * t * (t + kOvershoot * (t - 1));
}

// A fall, then three hops, each half as long as the one before.
float bounceOut(float t) {
    const float time = t * 2.75f;
    if (time < 1) return time * time;
    const float half = time < 2 ? 0.5f : time < 2.5f ? 0.25f : 0.125f;
    const float fromPeak = time - (3 - 3 * half);
    return 1 - half * half + fromPeak * fromPeak;
}

float elasticOut(float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t); }

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::BackIn: return backIn(t);
        case Ease::BackOut: return 1 - backIn(1 - t);
        case Ease::BounceIn: return 1 - bounceOut(1 - t);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::ElasticOut: return elasticOut(t);
    }
    return t;
}

}  // namespace engine
