/*
 * Repeats attacks or plain detection for as long as a flag is set. Each component sets its flag on
 * enable and clears it on disable, while the start and stop methods, registered by name, switch it
 * in between. The two attack classes leave the damage to their bases and only decide when a pass
 * or contact counts.
 */
#include "combat/damage/continuous_detection.h"

#include "core/framework/utilities.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace cinnabar {

void ContinuousPlayerAttackDetection::Describe(Type<ContinuousPlayerAttackDetection>& type) {
    type.Base<PlayerAttackEffectCtrlBase>()
        .Field("isDetectingFromStart", &ContinuousPlayerAttackDetection::isDetectingFromStart)
        .Field("interval", &ContinuousPlayerAttackDetection::interval)
        .Method("StartDetecting", &ContinuousPlayerAttackDetection::StartDetecting)
        .Method("StopDetecting", &ContinuousPlayerAttackDetection::StopDetecting);
}

void ContinuousPlayerAttackDetection::OnEnable() {
    isDetecting = isDetectingFromStart;
    // Clearing the deadline lets a re-enabled attack strike without waiting out an interval left
    // from before.
    nextPass = {};
}

void ContinuousPlayerAttackDetection::Update() {
    if (!isDetecting) return;
    if (!nextPass.Passed()) return;
    // Starting and stopping leave this deadline alone. With an interval of 0.5, a pass at 1.0 s
    // followed by a stop and a restart at 1.2 s still strikes next at 1.5 s.
    nextPass = Time::Deadline(interval);
    DamageOn();
}

void ContinuousPlayerAttackDetection::OnCollisionEnter(const Collision& collision) {
    // A contact strikes right away and neither checks nor moves the deadline of the timed passes.
    if (isDetecting) PlayerAttackEffectCtrlBase::OnCollisionEnter(collision);
}

void ContinuousPlayerAttackDetection::OnCollisionStay(const Collision& collision) {
    if (isDetecting) PlayerAttackEffectCtrlBase::OnCollisionStay(collision);
}

void ContinuousMonsterAttackDetection::Describe(Type<ContinuousMonsterAttackDetection>& type) {
    type.Base<MonsterAttackEffectCtrlBase>()
        .Field("isAlwaysDetecting", &ContinuousMonsterAttackDetection::isAlwaysDetecting)
        .Method("StartDetecting", &ContinuousMonsterAttackDetection::StartDetecting)
        .Method("StopDetecting", &ContinuousMonsterAttackDetection::StopDetecting);
}

void ContinuousMonsterAttackDetection::Update() {
    if (isDetecting) DamageOn();
}

void ContinuousMonsterAttackDetection::OnCollisionStay(const Collision& collision) {
    // The base forwards OnCollisionEnter to this virtual method, so this one test covers both
    // first and continued contact.
    if (isDetecting) MonsterAttackEffectCtrlBase::OnCollisionStay(collision);
}

void ContinuousDetectingOnly::Describe(Type<ContinuousDetectingOnly>& type) {
    type.Field("cd2d", &ContinuousDetectingOnly::cd2d)
        .Field("onHitEvent", &ContinuousDetectingOnly::onHitEvent)
        .Field("hitLayerMask", &ContinuousDetectingOnly::hitLayerMask)
        .Field("isAlwaysDetecting", &ContinuousDetectingOnly::isAlwaysDetecting)
        .Method("StartDetecting", &ContinuousDetectingOnly::StartDetecting)
        .Method("StopDetecting", &ContinuousDetectingOnly::StopDetecting)
        .Method("ReDetectAfter", &ContinuousDetectingOnly::ReDetectAfter);
}

ContinuousDetectingOnly::ContinuousDetectingOnly() {
    using namespace Utilities;
    // The player's layers are left out of this default, so the player does not set it off.
    hitLayerMask = LayerMask::Of(LAYER_DEFAULT, LAYER_MINI_MAP, LAYER_MONSTERS, LAYER_MONSTERS_IN_THE_AIR,
                                 LAYER_MAP_OBJECTS, LAYER_EFFECTS);
}

void ContinuousDetectingOnly::OnEnable() {
    if (!cd2d) cd2d = Require<Collider>();
    isDetecting = isAlwaysDetecting;
}

void ContinuousDetectingOnly::Update() {
    if (isDetecting && cd2d && !Physics::Overlap(*cd2d, hitLayerMask).empty()) onHitEvent.Invoke();
}

void ContinuousDetectingOnly::ReDetectAfter(float gap) {
    StopDetecting();
    // The method is named by a string, so renaming StartDetecting means changing it here and in
    // Describe too.
    Invoke("StartDetecting", gap);
}

}  // namespace cinnabar
