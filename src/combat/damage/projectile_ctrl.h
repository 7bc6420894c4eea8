#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"

namespace cinnabar {

class Animator;
class Rigidbody;
class SpriteRenderer;

enum class InitializeType { SimpleForward, MoveBack, SpecificRoute };
constexpr auto NamesOf(InitializeType) {
    return std::array{"SimpleForward", "MoveBack", "SpecificRoute"};
}

// The members of these three are named after the operations that carry them out.
enum class NoTargetRoute { StraightLine, ImpulseForce };
constexpr auto NamesOf(NoTargetRoute) {
    return std::array{"StraightLine", "ImpulseForce"};
}

enum class LockedTargetRoute { LockedCatmullRom, LockedCubicBezier };
constexpr auto NamesOf(LockedTargetRoute) {
    return std::array{"LockedCatmullRom", "LockedCubicBezier"};
}

enum class ProjectileOnCompleteEvent {
    DestroyGameObject,
    DestroyByPool,
    BackToPlayer,
    PlayEndAnimation,
    FadeOut,
    BackToOwner,
    DoNothing
};
constexpr auto NamesOf(ProjectileOnCompleteEvent) {
    return std::array{"DestroyGameObject", "DestroyByPool", "BackToPlayer", "PlayEndAnimation",
                      "FadeOut",           "BackToOwner",   "DoNothing"};
}

/// Flies an attack along a route and ends it, once for each time it is enabled. It does no damage itself.
class ProjectileCtrl : public Component {
public:
    static void Describe(Type<ProjectileCtrl>& type);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts the flight. The route proper begins a frame later, so `speed` can still be set after this.
    void SetProjectileRoute();
    void StartCountDownToDisappear() { StartRoutine(CountDown()); }
    /// Ends the flight and runs the end action, unless that has happened.
    void OnComplete();
    float SpeedStatus() const { return speed / maxSpeed; }

    float maxSpeed = 1;
    float speed = 0;
    /// Whether it homes on the player's locked target, if it can.
    bool isLocked = false;

protected:
    /// Whether ending the flight also ends the straight moves.
    virtual bool StopsOnComplete() const { return initializeType != InitializeType::MoveBack; }

    bool hasCompleted = false;

private:
    Routine CountDown();
    Routine TakeRoute();
    Routine Land();

    void StraightLine() { FlyStraight(1); }
    void MoveBack() { FlyStraight(-1); }
    void FlyStraight(float sense);
    void ImpulseForce();
    void WaitToLand() { StartRoutine(Land()); }
    void LockedCatmullRom();
    void LockedCubicBezier();
    void Home(Route route);

    void DefaultOnComplete();
    void DestroyGameObject() { Destroy(targetTransform); }
    void DestroyByPool();
    void BackToPlayer();
    void PlayEndAnimation();
    void FadeOut();
    void BackToOwner();

    void ReinstallOnMonster();
    void MovePlayer();
    void StopMoving();
    void ResetRotation() { Owner().SetRotation(0); }
    void AdjustPos();
    Tween MoveBody(Vec2 to, float duration);

    float projectileDuration = 3;
    bool flyWhenEnable = false;
    InitializeType initializeType = InitializeType::SimpleForward;
    Ease easeType = Ease::Linear;

    bool canLock = false;
    bool alwaysLock = false;
    LockedTargetRoute lockedTargetRoute = LockedTargetRoute::LockedCatmullRom;
    NoTargetRoute noTargetRoute = NoTargetRoute::StraightLine;
    Vec2 verticalForceMinMax{}, horizontalForceMinMax{};
    bool isWaitToLand = false;
    /// In place of ending the flight.
    EventList onLanded;

    ProjectileOnCompleteEvent projectileOnCompleteEvent = ProjectileOnCompleteEvent::DestroyGameObject;
    float flyingBackTime = 0;
    EventList onBackToOwner;

    // By default these three are the ones beside this component.
    Ref<SpriteRenderer> sr;
    Ref<Rigidbody> rb2d;
    Ref<Animator> animator;

    /// What homes and is destroyed: the parent if there is one.
    Ref<GameObject> targetTransform;
    Tween homing;
};

/// A projectile that always stops when its flight ends, but goes on moving while it is switched off.
class ProjectileCtrl1 : public ProjectileCtrl {
public:
    static void Describe(Type<ProjectileCtrl1>& type);
    void OnDisable() override { hasCompleted = false; }

private:
    bool StopsOnComplete() const override { return true; }
};

}  // namespace cinnabar
