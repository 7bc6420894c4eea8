/*
 * Emits, moves and draws short-lived sprites. Play starts the emission with a burst, and Advance
 * then ages the particles, drops the dead and adds new ones at `rate`. LateUpdate calls it once
 * per frame, and OnEnable repeatedly to prewarm. Particles live in world space, so they do not
 * follow the object after Emit has placed them.
 */
#include "engine/render/particles.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

#include <bit>

namespace cinnabar {

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("sprite", &ParticleSystem::sprite)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("area", &ParticleSystem::area)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("angle", &ParticleSystem::angle)
        .Field("scale", &ParticleSystem::scale)
        .Field("endScale", &ParticleSystem::endScale)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Seeding from position and frame lets a repeated run produce the same particles.
    random = RandomSource(std::bit_cast<std::uint32_t>(Position().x + Position().y) + Time::Frame());
    particles.clear();
    if (playOnEnable) Play();
    constexpr float PREWARM_STEP = 0.1f;
    // Steps until the longest lifetime is covered: 0.25 seconds take three steps.
    for (float time = 0; prewarm && time < lifetime.y; time += PREWARM_STEP) Advance(PREWARM_STEP);
}

void ParticleSystem::LateUpdate() {
    Advance(Time::Delta());
}

void ParticleSystem::Draw(const View& view) const {
    if (!sprite) return;
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.lifetime;
        // Squaring holds the first colour longer: at half its life a particle is a quarter of the
        // way. Without an end colour it fades out.
        const Color tint = Lerp(color, endColor.value_or(color.WithAlpha(0)), share * share);
        DrawSprite(view, *sprite, {particle.position, 0, Vec2(particle.scale * Lerp(1.f, endScale, share))},
                   {tint, additive});
    }
}

void ParticleSystem::Play() {
    emitting = true;
    for (int i = 0; i < burst; ++i) Emit();
}

std::vector<Vec2> ParticleSystem::Places() const {
    std::vector<Vec2> places;
    for (const Particle& particle : particles) places.push_back(particle.position);
    return places;
}

void ParticleSystem::Emit() {
    const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const Pose& pose = Owner().WorldPose();
    // Braces evaluate from left to right, which fixes the order of the random draws here and
    // below.
    const Vec2 place = pose.ToWorld(area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})});
    // The angle follows the object's rotation and mirroring, while normalizing keeps its scale out
    // of the speed.
    const Vec2 direction = Normalized(pose.ToWorld(DirectionOf(draw(angle))) - pose.position);
    particles.push_back({place, direction * draw(speed), 0, draw(lifetime), draw(scale)});
}

void ParticleSystem::Advance(float dt) {
    for (Particle& particle : particles) {
        particle.age += dt;
        // Velocity changes before position: at speed 10, drag 2, no gravity and a step of 0.1, it
        // falls to 8 and the particle moves 0.8.
        particle.velocity += (gravity - particle.velocity * drag) * dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Particles already in flight live on after emission stops.
    if (!emitting) return;
    // Fractions carry over: a rate of 25 with steps of 0.0625 owes 1.5625, emits one, then owes
    // 2.125 and emits two.
    for (owed += rate * dt; owed >= 1; --owed) Emit();
}

}  // namespace cinnabar
