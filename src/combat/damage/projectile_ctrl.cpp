/*
 * Moves a projectile from the moment it is enabled until its end action has run. Enabling it can
 * start a flight and a countdown; a frame into the flight, a homing or free route is picked. The
 * end of a tween, a landing and the countdown can each call OnComplete, which lets one of them
 * through per enabling. Routes and end actions are found by the names of enum members, so those
 * names have to agree with the methods registered in Describe.
 */
#include "combat/damage/projectile_ctrl.h"

#include "combat/weapons/projectile_moving_back.h"
#include "core/framework/input_manager.h"
#include "core/framework/utilities.h"
#include "core/player/player_manager.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr float TO_PLAYER_TIME = 0.2f;
/// The solver leaves a body at rest a trace of speed.
constexpr float AT_REST = 1e-4f;

Ref<GameObject> LockedTarget() {
    return PlayerManager::Instance()->LockedTarget;
}

// Aims at the locked object's position shifted by its collider's offset, or at the bare position
// when it has no collider. It dereferences the target without a test, so one must be locked;
// TakeRoute checks that before it picks a homing route.
Vec2 LockedPoint() {
    const auto body = LockedTarget()->Get<Collider>();
    return LockedTarget()->Position() + (body ? body->offset : Vec2{});
}

// Draws x and y separately, so the point can lie anywhere in the rectangle between the two
// corners, not just on the line: (0, 0) and (4, 2) can give (3, 0.5).
Vec2 RandomPointBetween(Vec2 a, Vec2 b) {
    return {Random().Range(a.x, b.x), Random().Range(a.y, b.y)};
}

}  // namespace

void ProjectileCtrl::Describe(Type<ProjectileCtrl>& type) {
    using Self = ProjectileCtrl;
    type.Field("maxSpeed", &Self::maxSpeed)
        .Field("speed", &Self::speed)
        .Field("projectileDuration", &Self::projectileDuration)
        .Field("flyWhenEnable", &Self::flyWhenEnable)
        .Field("initializeType", &Self::initializeType)
        .Field("easeType", &Self::easeType)
        .Field("canLock", &Self::canLock)
        .Field("alwaysLock", &Self::alwaysLock)
        .Field("isLocked", &Self::isLocked)
        .Field("lockedTargetRoute", &Self::lockedTargetRoute)
        .Field("noTargetRoute", &Self::noTargetRoute)
        .Field("verticalForceMinMax", &Self::verticalForceMinMax)
        .Field("horizontalForceMinMax", &Self::horizontalForceMinMax)
        .Field("isWaitToLand", &Self::isWaitToLand)
        .Field("onLanded", &Self::onLanded)
        .Field("projectileOnCompleteEvent", &Self::projectileOnCompleteEvent)
        .Field("flyingBackTime", &Self::flyingBackTime)
        .Field("onBackToOwner", &Self::onBackToOwner)
        .Field("sr", &Self::sr)
        .Field("rb2d", &Self::rb2d)
        .Field("animator", &Self::animator)
        .Method("SetProjectileRoute", &Self::SetProjectileRoute)
        .Method("StartCountDownToDisappear", &Self::StartCountDownToDisappear)
        .Method("OnComplete", &Self::OnComplete)
        .Method("StraightLine", &Self::StraightLine)
        .Method("MoveBack", &Self::MoveBack)
        .Method("ImpulseForce", &Self::ImpulseForce)
        .Method("WaitToLand", &Self::WaitToLand)
        .Method("LockedCatmullRom", &Self::LockedCatmullRom)
        .Method("LockedCubicBezier", &Self::LockedCubicBezier)
        .Method("DefaultOnComplete", &Self::DefaultOnComplete)
        .Method("DestroyGameObject", &Self::DestroyGameObject)
        .Method("DestroyByPool", &Self::DestroyByPool)
        .Method("BackToPlayer", &Self::BackToPlayer)
        .Method("PlayEndAnimation", &Self::PlayEndAnimation)
        .Method("FadeOut", &Self::FadeOut)
        .Method("BackToOwner", &Self::BackToOwner)
        .Method("ReinstallOnMonster", &Self::ReinstallOnMonster)
        .Method("MovePlayer", &Self::MovePlayer)
        .Method("StopMoving", &Self::StopMoving)
        .Method("ResetRotation", &Self::ResetRotation)
        .Method("AdjustPos", &Self::AdjustPos);
}

void ProjectileCtrl::Awake() {
    targetTransform = Owner().Parent() ? Owner().Parent() : Owner();
    // A reference that content has set is kept; only empty ones are filled from this object.
    if (!sr) sr = Get<SpriteRenderer>();
    if (!rb2d) rb2d = Get<Rigidbody>();
    if (!animator) animator = Get<Animator>();
    // This only presets the flag. Homing still needs `canLock` and a locked target when TakeRoute
    // looks.
    if (alwaysLock) isLocked = true;
}

void ProjectileCtrl::OnEnable() {
    // Cleared before anything starts, or a reused shot would ignore its own ending.
    hasCompleted = false;
    if (flyWhenEnable) SetProjectileRoute();
    if (projectileDuration > 0) StartCountDownToDisappear();
}

void ProjectileCtrl::OnDisable() {
    // Straight moves are tied to the body, while homing runs on `targetTransform`, which may be
    // the parent, so each is killed on its own.
    if (rb2d) Tweens::Kill(*rb2d);
    // A pooled shot must not be dragged along the path of its last flight.
    homing.Kill();
    hasCompleted = false;
}

void ProjectileCtrl::SetProjectileRoute() {
    // SpecificRoute matches neither test, so such a shot stays put until TakeRoute chooses.
    if (initializeType == InitializeType::SimpleForward) StraightLine();
    if (initializeType == InitializeType::MoveBack) MoveBack();
    StartRoutine(TakeRoute());
}

Routine ProjectileCtrl::TakeRoute() {
    // The shooter sets `isLocked` on a shot that has already left the pool, so the choice waits too.
    co_await NextFrame();
    const bool homes = canLock && isLocked && LockedTarget();
    Utilities::stringFunctionToAction(*this, homes ? NameOf(lockedTargetRoute) : NameOf(noTargetRoute))();
}

Routine ProjectileCtrl::CountDown() {
    co_await Seconds(projectileDuration);
    OnComplete();
}

void ProjectileCtrl::OnComplete() {
    if (hasCompleted) return;
    // A straight move and the countdown both last `projectileDuration`, so both may call this. The
    // flag is set before the end action runs, so a call made from within that action also does
    // nothing.
    hasCompleted = true;
    DefaultOnComplete();
    Utilities::stringFunctionToAction(*this, NameOf(projectileOnCompleteEvent))();
}

Tween ProjectileCtrl::MoveBody(Vec2 to, float duration) {
    return Tweens::Move(rb2d->Owner(), to, duration, *rb2d);
}

void ProjectileCtrl::FlyStraight(float sense) {
    // The end point is fixed here, and later changes of `speed` do not move it. With speed 8 and a
    // duration of 3, the shot ends 24 units along its right side, or 24 behind it when `sense` is
    // -1.
    const Vec2 end =
        targetTransform->Position() + targetTransform->Right() * (sense * speed * projectileDuration);
    MoveBody(end, projectileDuration).With(easeType).OnPhysicsStep().OnComplete(*this, [this] {
        OnComplete();
    });
}

void ProjectileCtrl::ImpulseForce() {
    // A monster's shot takes its side from its own x scale, any other from the player's facing.
    // The size of the scale counts too: -2 with a forward force of 3 pushes by -6.
    const float side = Owner().HasTag("MonsterProjectile") ? Owner().LocalScale().x
                                                           : InputManager::Instance()->PlayerFaceDirection.x;
    const float forward = Random().Range(horizontalForceMinMax.x, horizontalForceMinMax.y);
    rb2d->AddImpulse({side * forward, Random().Range(verticalForceMinMax.x, verticalForceMinMax.y)});
    if (isWaitToLand) WaitToLand();
}

Routine ProjectileCtrl::Land() {
    // Waits a frame before the first test, so that a body which has not yet begun to rise is not
    // taken for one that has landed. The loop also ends if the body has been destroyed.
    do {
        co_await NextFrame();
    } while (rb2d && std::abs(rb2d->velocity.y) > AT_REST);
    if (onLanded.Empty()) OnComplete();
    onLanded.Invoke();
}

void ProjectileCtrl::LockedCatmullRom() {
    // The target's point is read once, so the curve does not follow a target that moves on.
    const Vec2 start = targetTransform->Position(), end = LockedPoint();
    Home(Route::CatmullRom({start, RandomPointBetween(start, end), end}));
}

void ProjectileCtrl::LockedCubicBezier() {
    const Vec2 start = targetTransform->Position(), end = LockedPoint();
    // The two control points are drawn independently, which lets the curve bend differently on
    // each shot.
    const Vec2 firstControl = RandomPointBetween(start, end);
    Home(Route::CubicBezier(start, firstControl, RandomPointBetween(start, end), end));
}

void ProjectileCtrl::Home(Route route) {
    // Being speed based, the tween takes `speed` as a rate and not as a time, so a longer route
    // takes longer. It is kept in `homing` so that OnDisable can kill it.
    homing = Tweens::Follow(*targetTransform, std::move(route), speed, true);
    homing.SpeedBased().With(easeType).OnPhysicsStep().OnComplete(*this, [this] { OnComplete(); });
}

void ProjectileCtrl::DefaultOnComplete() {
    StopAllRoutines();
    // In the base class a MoveBack shot is exempt and keeps moving while its end action runs.
    if (rb2d && StopsOnComplete()) Tweens::Kill(*rb2d);
}

void ProjectileCtrl::DestroyByPool() {
    // Returns this object alone, whereas DestroyGameObject takes `targetTransform`, which may be
    // the parent.
    Pool::Return(Owner());
}

void ProjectileCtrl::BackToPlayer() {
    Require<ProjectileMovingBack>()->SetEnabled(true);
}

void ProjectileCtrl::PlayEndAnimation() {
    animator->Play("End");
}

void ProjectileCtrl::FadeOut() {
    // The flight's duration serves again as the length of the fade, so a shot of 3 seconds lingers
    // for 3 more before it is destroyed.
    Tweens::Fade(*sr, 0, projectileDuration).OnComplete(*this, [this] { DestroyGameObject(); });
}

void ProjectileCtrl::BackToOwner() {
    // Needs a parent, whose position is read once at the start. The flight has already completed
    // by the time this runs as an end action, so arrival has an event list of its own.
    MoveBody(Owner().Parent()->Position(), flyingBackTime).OnComplete(*this, [this] {
        onBackToOwner.Invoke();
    });
}

void ProjectileCtrl::ReinstallOnMonster() {
    Owner().GetInParents<MonsterCtrl>()->ReceivedProjectile();
    Destroy(Owner());
}

void ProjectileCtrl::MovePlayer() {
    MoveBody(PlayerManager::Instance()->PlayerPosition(), TO_PLAYER_TIME).With(Ease::InSine);
}

void ProjectileCtrl::StopMoving() {
    // Removes the body component and leaves the object, which is why other methods test `rb2d`
    // first.
    Destroy(rb2d);
}

void ProjectileCtrl::AdjustPos() {
    // Any rotation other than 0 flips y. The scale is overwritten and not multiplied, so a second
    // call changes nothing.
    Owner().SetLocalScale({1, Owner().Rotation() != 0 ? -1 : 1});
}

void ProjectileCtrl1::Describe(Type<ProjectileCtrl1>& type) {
    type.Base<ProjectileCtrl>();
}

}  // namespace cinnabar
