/*
 * Throws particles at the recipe's rate, moves them one fixed step a frame and draws them fading
 * out at the end of their lives. Each frame emits first, then ages and moves all particles, new
 * ones included, and then drops those that are spent. A particle keeps the world position of the
 * system at its throw, and drawing uses that to leave it behind when the system moves.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 1000;
constexpr float kFadingShare = 0.35f;  // The last part of a particle's life.

}  // namespace

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    emitting_ = true;
}

void ParticleSystem::advance() {
    if (emitting_) emit();
    for (Particle& particle : particles_) {
        particle.age += kFrameSeconds;
        particle.velocity = particle.velocity * (1 - recipe_.drag * kFrameSeconds);
        particle.velocity.y -= recipe_.gravity * kFrameSeconds;
        particle.offset = particle.offset + particle.velocity * kFrameSeconds;
        particle.rotation += particle.spin * kFrameSeconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removeWhenSpent_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit() {
    const Point source = toWorld().origin;
    // The fraction is carried over: at 0.4 particles a frame, owed_ runs 0.4, 0.8, 1.2, so the
    // third frame throws one and keeps 0.2.
    for (owed_ += recipe_.perSecond * kFrameSeconds; owed_ >= 1 && particles_.size() < kMostParticles; owed_ -= 1) {
        particles_.push_back(newParticle(source));
    }
    elapsed_ += kFrameSeconds;
    // Tested after throwing, so even a duration of zero emits for one frame.
    emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
}

ParticleSystem::Particle ParticleSystem::newParticle(Point source) const {
    const Point direction = heading(recipe_.direction.pick());
    return {.source = source,
            .offset = {recipe_.x.pick(), recipe_.y.pick()},
            .velocity = direction * recipe_.speed.pick(),
            .life = recipe_.life.pick(),
            .size = recipe_.size.pick(),
            .rotation = recipe_.rotation.pick(),
            .spin = recipe_.spin.pick(),
            .colour = randomOf(recipe_.colours),
            .picture = randomBelow(static_cast<int>(recipe_.pictures.size()))};
}

// Picture by picture, so that each is one batch.
void ParticleSystem::draw(Renderer& renderer, const Transform& toTarget) const {
    const Point here = toWorld().origin;
    for (int picture = 0; picture < std::ssize(recipe_.pictures); ++picture) {
        const std::shared_ptr<Texture>& texture = recipe_.pictures[picture];
        for (const Particle& particle : particles_) {
            if (particle.picture != picture) continue;
            // Below 1, since advance has erased every particle whose age reached its life.
            const float share = particle.age / particle.life;
            const float scale = particle.size * mix(1.0f, recipe_.growth, share) / texture->size().width;
            Transform placed = toTarget * Transform::placing(particle.offset, particle.rotation, scale);
            // Taking off the turned centre puts the picture's middle, not its corner, on the
            // point. If the system has moved 30 to the right since the throw, source - here is -30
            // and cancels that.
            placed.origin = placed.origin - placed.turn(texture->size().centre()) + particle.source - here;
            // Full until 0.65 of the life is gone, then falling evenly: at 0.825 it is half.
            const auto opacity = static_cast<int>(kOpaque * std::min(1.0f, (1 - share) / kFadingShare));
            renderer.draw(texture, Rect::of(texture->size()), placed, {particle.colour, opacity});
        }
    }
}

}  // namespace engine
