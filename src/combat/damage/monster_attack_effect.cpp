/*
 * Turns contacts and area passes into fixed damage to the player and to map objects. Trigger and
 * collision callbacks hand their one collider to Strike, while DamageOn strikes everything
 * FindTargets returns. Only the latter path applies the layer mask and raises onHitEvent.
 */
#include "combat/damage/monster_attack_effect.h"

#include "core/framework/utilities.h"
#include "core/player/player_manager.h"
#include "dungeon/objects/map_object_interaction.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

using namespace Utilities;
// A layer here only lets a collider be found. Strike goes by tag, so a find without a matching tag
// raises the event but takes no damage.
constexpr auto HIT_LAYERS = LayerMask::Of(LAYER_DEFAULT, LAYER_MINI_MAP, LAYER_PLAYER, LAYER_PLAYER_SHIELD,
                                          LAYER_BOX, LAYER_MAP_OBJECTS);

}  // namespace

void MonsterAttackEffectCtrlBase::Describe(Type<MonsterAttackEffectCtrlBase>& type) {
    type.Base<AttackEffectCtrl>()
        .Field("atkOnMapObjects", &MonsterAttackEffectCtrlBase::atkOnMapObjects)
        .Field("atkOnPlayer", &MonsterAttackEffectCtrlBase::atkOnPlayer);
}

void MonsterAttackEffectCtrlBase::OnTriggerStay(Collider& other) {
    if (isTrigger) Strike(other);
}

void MonsterAttackEffectCtrlBase::OnCollisionStay(const Collision& collision) {
    if (isCollideToAttack) Strike(collision.collider);
}

void MonsterAttackEffectCtrlBase::DamageOn() {
    for (const Ref<Collider>& target : FindTargets(HIT_LAYERS)) {
        // An earlier strike in this loop may have removed a later target.
        if (target) Strike(*target);
    }
}

void MonsterAttackEffectCtrlBase::Strike(Collider& target) const {
    if (target.HasTag("MapObject")) {
        target.Require<MapObjectInteraction>()->MapObjectGetHit(atkOnMapObjects);
    } else if (target.HasTag("Player")) {
        PlayerManager::Instance()->PlayerDeductHP(atkOnPlayer);
    }
}

}  // namespace cinnabar
