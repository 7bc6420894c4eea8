#pragma once

#include "engine/scene/template.h"

#include "engine/scene/component.h"

namespace cinnabar {

class Animator;
class Rigidbody;

/// A trap that plays "Alert" when the player enters its trigger; that state calls `DamageOn`.
class DetectAndDamage : public Component {
public:
    static void Describe(Type<DetectAndDamage>& type);
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

    virtual void DamageOn() {}
    void DestroySelf() { Destroy(Owner()); }

protected:
    virtual void Detected();

    Ref<Rigidbody> rb2d;
    Ref<Animator> animator;
    bool isTriggered = false;
};

/// Hangs from the ceiling, drops when the player passes beneath, breaks on what it lands on.
class FallingRock : public DetectAndDamage {
public:
    static void Describe(Type<FallingRock>& type);
    void OnCollisionEnter(const Collision& collision) override;
    void DamageOn() override;
    void PlaySfx();

private:
    Ref<Collider> damageArea;
};

/// A turret: shoots along its x axis for as long as the player is in its trigger.
class DetectAndShoot : public DetectAndDamage {
public:
    static void Describe(Type<DetectAndShoot>& type);
    void DamageOn() override;
    void Activate();
    void Reloaded() { isTriggered = false; }

private:
    void Detected() override { DamageOn(); }

    Asset<Template> shootObject;
    float shootSpeed = 8;
    Ref<GameObject> shootPoint;
    float cooldownDuration = 2;
};

}  // namespace cinnabar
