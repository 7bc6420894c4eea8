#pragma once

#include "combat/damage/monster_attack_effect.h"
#include "combat/damage/player_attack_effect.h"

namespace cinnabar {

/// While it is detecting, strikes at once and then every `interval` seconds.
class ContinuousPlayerAttackDetection : public PlayerAttackEffectCtrlBase {
public:
    static void Describe(Type<ContinuousPlayerAttackDetection>& type);
    void OnEnable() override;
    void OnDisable() override { StopDetecting(); }
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    void StartDetecting() { isDetecting = true; }
    void StopDetecting() { isDetecting = false; }

    bool isDetectingFromStart = false;
    float interval = 0.5f;

private:
    bool isDetecting = false;
    Time::Deadline nextPass;
};

/// While it is detecting, strikes every frame; the player's moment of invincibility spaces the hits.
class ContinuousMonsterAttackDetection : public MonsterAttackEffectCtrlBase {
public:
    static void Describe(Type<ContinuousMonsterAttackDetection>& type);
    void OnEnable() override { isDetecting = isAlwaysDetecting; }
    void OnDisable() override { StopDetecting(); }
    void Update() override;
    void OnCollisionStay(const Collision& collision) override;

    void StartDetecting() { isDetecting = true; }
    void StopDetecting() { isDetecting = false; }

    bool isAlwaysDetecting = false;

private:
    bool isDetecting = false;
};

/// While it is detecting, raises `onHitEvent` in every frame in which something is in its area.
class ContinuousDetectingOnly : public Component {
public:
    static void Describe(Type<ContinuousDetectingOnly>& type);
    ContinuousDetectingOnly();
    void OnEnable() override;
    void OnDisable() override { StopDetecting(); }
    void Update() override;

    void StartDetecting() { isDetecting = true; }
    void StopDetecting() { isDetecting = false; }
    /// Pauses for `gap` seconds.
    void ReDetectAfter(float gap);

private:
    Ref<Collider> cd2d;
    EventList onHitEvent;
    LayerMask hitLayerMask;
    bool isAlwaysDetecting = false;
    bool isDetecting = false;
};

}  // namespace cinnabar
