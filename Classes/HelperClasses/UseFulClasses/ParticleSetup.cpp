/*
 * Holds the latest request in two fields until the timer turns it into a sound and a particle
 * system that removes itself when spent.
 */
#include "Classes/HelperClasses/UseFulClasses/ParticleSetup.h"

#include "engine/particles/ParticleSystem.h"

void ParticleSetup::ResetParticle(bool phaseComplete, Point position, float delay) {
    isPhaseComplete = phaseComplete;
    burstPoint = position;
    once(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer() {
    // A finished activity ignores burstPoint and starts from the middle of the top edge.
    if (isPhaseComplete) {
        burst("PARTICLE.mp3", "PhaseCompleteParticle.plist", {size().width / 2, size().height}, 9990);
    } else {
        burst("PARTICLE 11.mp3", "MV_ToolCompleteParticle.plist", burstPoint, 10000);
    }
}

void ParticleSetup::burst(const std::string& sound, const std::string& file, Point at, int z) {
    play(sound);
    auto& particles = add<ParticleSystem>(z, file);
    particles.setPosition(at);
    particles.removeWhenSpent();
}
