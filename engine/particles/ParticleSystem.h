#pragma once

#include "engine/particles/ParticleRecipe.h"
#include "engine/scene/Node.h"

namespace engine {

/// Little pictures thrown from a point. It emits from the moment it is made; once thrown, a particle no longer follows.
class ParticleSystem : public Node {
public:
    /// From a property list among the assets. A missing or damaged one is logged and emits nothing.
    explicit ParticleSystem(const std::string& file) : recipe_(ParticleRecipe::load(file)) {}

    /// Drops the particles in flight, and emits from the beginning.
    void restart();
    /// Emits no more; the particles in flight finish.
    void stop() { emitting_ = false; }
    /// Makes it leave the scene once it has nothing more to show.
    void removeWhenSpent() { removeWhenSpent_ = true; }

protected:
    void advance() override;
    void draw(Renderer& renderer, const Transform& toTarget) const override;

private:
    struct Particle {
        Point source;  // Where the system stood in the world when it threw this one.
        Point offset;
        Point velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        Colour colour;
        int picture = 0;
    };

    void emit();
    Particle newParticle(Point source) const;

    ParticleRecipe recipe_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;  // The part of a particle that the last frame could not throw.
    bool emitting_ = true;
    bool removeWhenSpent_ = false;
};

}  // namespace engine
