#pragma once

#include "Classes/Vocabulary.h"

/// The sparkle layer: a burst and its sound for a finished step, or for a finished activity.
class ParticleSetup : public Layer {
public:
    /// Asks for a burst after a delay. While one is pending, this only changes its kind and its point.
    void ResetParticle(bool phaseComplete, Point position, float delay);

private:
    void ResetTimer();
    void burst(const std::string& sound, const std::string& file, Point at, int z);

    bool isPhaseComplete = false;
    Point burstPoint;
};

/// The two kinds of burst: at the point given, or down from the top of the screen.
inline constexpr bool kToolDone = false;
inline constexpr bool kActivityDone = true;
