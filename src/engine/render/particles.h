#pragma once

#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace cinnabar {

/// Small sprites that fly and fade. A pair of numbers is a range from which each particle draws its own.
/// They draw from a source of their own, so that adding sparks never changes a run.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);
    void OnEnable() override;
    void LateUpdate() override;
    void Draw(const View& view) const override;

    /// Emits the burst, and goes on emitting at `rate`.
    void Play();
    /// Lets those in the air live out their time.
    void Stop() { emitting = false; }
    float LongestLife() const { return lifetime.y; }
    /// Where the particles are, in the world.
    std::vector<Vec2> Places() const;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, scale;
    };

    void Emit();
    void Advance(float dt);

    Asset<Sprite> sprite;
    bool playOnEnable = true;
    /// Starts as if it had been running for a while.
    bool prewarm = false;
    int burst = 0;
    float rate = 0;  ///< a second
    /// The size of the box in which particles are born.
    Vec2 area{};
    Vec2 lifetime{0.5f, 0.5f};
    Vec2 speed{1, 1};
    Vec2 angle{0, 360};
    Vec2 scale{1, 1};
    float endScale = 1;             ///< of a particle's own scale
    std::optional<Color> endColor;  ///< by default `color`, faded out
    Vec2 gravity{};
    float drag = 0;

    RandomSource random;
    std::vector<Particle> particles;
    bool emitting = false;
    float owed = 0;
};

}  // namespace cinnabar
