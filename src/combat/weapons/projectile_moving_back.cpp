/*
 * Steers a thrown copy home and returns it to its pool. Enabling starts two deadlines, and
 * `Update` then ends the flight by catch, by timeout or because no weapon is held.
 */
#include "combat/weapons/projectile_moving_back.h"

#include "combat/weapons/weapon_ctrl.h"
#include "combat/weapons/weapon_manager.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/pool.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr float CATCH_DISTANCE = 0.25f;

}  // namespace

void ProjectileMovingBack::Describe(Type<ProjectileMovingBack>& type) {
    type.Field("AttendId", &ProjectileMovingBack::AttendId, "Weapons")
        .Field("movingSpeed", &ProjectileMovingBack::movingSpeed)
        .Field("wait", &ProjectileMovingBack::wait)
        .Field("MaxFlyTime", &ProjectileMovingBack::MaxFlyTime);
}

void ProjectileMovingBack::OnEnable() {
    // Both deadlines start together, so the wait uses up flying time: with `wait` 0.5 and
    // `MaxFlyTime` 3, at most 2.5 seconds of flight remain.
    waitOver = Time::Deadline(wait);
    MaxFlyTimmer = Time::Deadline(MaxFlyTime);
}

void ProjectileMovingBack::Update() {
    const Ref<GameObject> held = WeaponManager::Instance()->currentWeaponPrefab;
    if (!held) return BackToHand();
    if (MaxFlyTimmer.Passed()) return BackToHand();
    if (!waitOver.Passed()) return;
    const Vec2 way = held->Position() - Position();
    Require<Rigidbody>()->velocity = Normalized(way) * movingSpeed * Time::Delta();
    if (Length(way) <= CATCH_DISTANCE) BackToHand();
}

void ProjectileMovingBack::BackToHand() {
    const Ref<GameObject> held = WeaponManager::Instance()->currentWeaponPrefab;
    // The player may have changed weapons during the flight. The copy is then pooled without being
    // counted for the new weapon.
    if (const auto weapon = held ? held->Get<WeaponCtrl>() : nullptr; weapon && weapon->ID() == AttendId)
        weapon->ProjectileBackToHand();
    Pool::Return(Owner());
}

}  // namespace cinnabar
