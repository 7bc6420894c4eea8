/*
 * Runs traps that wait for the player. Entering the trigger sets `isTriggered` and calls
 * `Detected`, which plays "Alert" by default but fires at once in the turret; the damage starts in
 * the virtual `DamageOn`. A rock is spent after one fall, while the turret clears the flag through
 * `Reloaded` and can fire again.
 */
#include "combat/traps/detect_and_damage.h"

#include "combat/traps/hazards.h"
#include "core/framework/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace cinnabar {

void DetectAndDamage::Describe(Type<DetectAndDamage>& type) {
    type.Method("DamageOn", &DetectAndDamage::DamageOn).Method("DestroySelf", &DetectAndDamage::DestroySelf);
}

void DetectAndDamage::Awake() {
    rb2d = Get<Rigidbody>();
    animator = Require<Animator>();
}

void DetectAndDamage::OnTriggerEnter(Collider& other) {
    // The trigger also reports a player who stays inside, so without the flag the trap would go
    // off again on each report.
    if (other.HasTag("Player") && !isTriggered) {
        isTriggered = true;
        Detected();
    }
}

void DetectAndDamage::Detected() {
    animator->Play("Alert");
}

void FallingRock::Describe(Type<FallingRock>& type) {
    type.Base<DetectAndDamage>()
        .Field("damageArea", &FallingRock::damageArea)
        .Method("PlaySfx", &FallingRock::PlaySfx);
}

void FallingRock::DamageOn() {
    constexpr float MASS = 20;
    isTriggered = true;
    rb2d->bodyType = BodyType::Dynamic;
    rb2d->mass = MASS;
    rb2d->FieldsChanged();
    // Off during the fall; `OnCollisionEnter` has to switch it on again before "Break" can play.
    animator->SetEnabled(false);
    Require<SpriteRenderer>()->sortingLayer = SortingLayer("OnTopOfPlayer");
}

void FallingRock::OnCollisionEnter(const Collision& collision) {
    // The body marks a rock that is still whole. The first contact destroys it, so later ones
    // neither restart "Break" nor hurt again.
    if (!rb2d) return;
    Destroy(damageArea);
    Destroy(rb2d);
    animator->SetEnabled(true);
    animator->Play("Break");
    HurtByTrap(collision.collider, Owner());
}

void FallingRock::PlaySfx() {
    PlaySound(sounds::FALLING_ROCK);
}

void DetectAndShoot::Describe(Type<DetectAndShoot>& type) {
    type.Base<DetectAndDamage>()
        .Field("shootObject", &DetectAndShoot::shootObject)
        .Field("shootSpeed", &DetectAndShoot::shootSpeed)
        .Field("shootPoint", &DetectAndShoot::shootPoint)
        .Field("cooldownDuration", &DetectAndShoot::cooldownDuration)
        .Method("Activate", &DetectAndShoot::Activate)
        .Method("Reloaded", &DetectAndShoot::Reloaded);
}

// Fires, waits `cooldownDuration`, then plays "Reload". Until `Reloaded` clears `isTriggered`, a
// player in the trigger causes no further shot.
void DetectAndShoot::DamageOn() {
    isTriggered = true;
    animator->Play("Cooldown");
    InstantiateAsync(shootObject, {.position = shootPoint->Position()}, *this, [this](GameObject& shot) {
        // A negative x scale turns the direction round: with scale x -1, right (1, 0) and speed 8,
        // the shot flies at (-8, 0) and is mirrored.
        const Vec2 right = Owner().Right() * Sign(Owner().Scale().x);
        if (right.x < 0) shot.SetLocalScale({-1, 1});
        shot.Require<Rigidbody>()->velocity = right * shootSpeed;
    });
    Invoke("Activate", cooldownDuration);
}

void DetectAndShoot::Activate() {
    animator->Play("Reload");
}

}  // namespace cinnabar
