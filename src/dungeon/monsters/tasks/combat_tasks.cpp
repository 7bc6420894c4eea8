/*
 * Puts the moves of a fight into a behaviour tree: switching a monster's flags, checking the
 * distance to the player, waiting, raising events and playing sounds. Most of the tasks do their
 * work once, in OnStart; the ones that wait or test give their answer in OnUpdate. They meet only
 * through the monster they write to and through `Shared` values, by which one task can leave a
 * result for a later one. The two waiting tasks fix their time in OnStart, so OnStart has to run
 * before OnUpdate compares against it.
 */
#include "core/framework/sound_manager.h"
#include "dungeon/monsters/tasks/monster_task.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

// Sets the flag once and does not restore it at the end, so a tree that makes a monster invincible
// also needs a later task that undoes it.
class MonsterInvincible : public MonsterTask {
public:
    static void Describe(Type<MonsterInvincible>& type) {
        type.Field("isInvincible", &MonsterInvincible::isInvincible).Base<MonsterTask>();
    }
    void OnStart() override { Monster().isInvincible = isInvincible.Get(); }

private:
    Shared<bool> isInvincible;
};

// Writes the same flag as MonsterInvincible, with the opposite sense: `canHit` false makes the
// monster invincible. Where a tree uses both, the one that starts last wins.
class MonsterNoHit : public MonsterTask {
public:
    static void Describe(Type<MonsterNoHit>& type) {
        type.Field("canHit", &MonsterNoHit::canHit).Base<MonsterTask>();
    }
    void OnStart() override { Monster().isInvincible = !canHit.Get(); }

private:
    Shared<bool> canHit;
};

class ChangeMonsterCtrlKnockBack : public MonsterTask {
public:
    static void Describe(Type<ChangeMonsterCtrlKnockBack>& type) {
        type.Field("targetState", &ChangeMonsterCtrlKnockBack::targetState);
    }
    // The setting outlasts the task; nothing here puts the former value back.
    void OnStart() override { Monster().canBeKnockedBack = targetState.Get(); }

private:
    Shared<bool> targetState;
};

class MonsterKillSelf : public MonsterTask {
public:
    static void Describe(Type<MonsterKillSelf>& type) { type.Base<MonsterTask>(); }
    void OnStart() override { Monster().KillSelf(); }
};

class MonsterChooseAttack : public MonsterTask {
public:
    static void Describe(Type<MonsterChooseAttack>& type) { type.Base<MonsterTask>(); }
    void OnStart() override { Monster().ChooseAttackIndex(); }
};

/// Remembers where the player is now, so that a shot can be dodged after it is aimed.
class MonsterLockPlayerPos : public Task {
public:
    static void Describe(Type<MonsterLockPlayerPos>& type) {
        type.Field("playerPos", &MonsterLockPlayerPos::playerPos);
    }
    // Read once. A later task bound to the same shared value, such as an aimed shot, gets the
    // place of this moment and not where the player has moved since.
    void OnStart() override { playerPos.Set(PlayerCentre()); }

private:
    Shared<Vec2> playerPos;
};

/// Takes the collider from every monster in an arena around the world's origin.
class AllMonsterDestory : public Task {
public:
    void OnStart() override {
        // The list is a separate vector, so destroying colliders does not disturb the loop. Only
        // the collider component is passed to Destroy, not the object that owns it.
        for (const Ref<Collider>& collider : MonstersInTheArena()) Destroy(collider);
    }
};

/// Succeeds when the player is nearer than `Distance`.
class CompareDistanceWithPlayer : public MonsterTask {
public:
    static void Describe(Type<CompareDistanceWithPlayer>& type) {
        type.Field("Distance", &CompareDistanceWithPlayer::distance).Base<MonsterTask>();
    }
    Status OnUpdate() override {
        // The comparison is strict: with a `Distance` of 3, a player at 2.9 succeeds and one at
        // exactly 3 does not.
        return SuccessIf(Distance(Monster().Position(), PlayerCentre()) < distance.Get());
    }

private:
    Shared<float> distance;
};

/// Stores the distance to the player.
class MonsterDetection : public MonsterTask {
public:
    static void Describe(Type<MonsterDetection>& type) {
        type.Field("distance", &MonsterDetection::distance).Base<MonsterTask>();
    }
    // A single measurement; the stored number does not follow the player until the task starts
    // again.
    void OnStart() override { distance.Set(Monster().DetectionPlayer()); }

private:
    Shared<float> distance;
};

/// Waits, and then sets `state`.
class WaitToChangeState : public Task {
public:
    static void Describe(Type<WaitToChangeState>& type) {
        type.Field("waitTime", &WaitToChangeState::waitTime)
            .Field("randomWait", &WaitToChangeState::randomWait)
            .Field("randomWaitMin", &WaitToChangeState::randomWaitMin)
            .Field("randomWaitMax", &WaitToChangeState::randomWaitMax)
            .Field("state", &WaitToChangeState::state)
            .Field("targetState", &WaitToChangeState::targetState);
    }
    void OnStart() override {
        // Rolled once per start, so the length of the wait stays the same even if the shared
        // values change meanwhile.
        wait = randomWait.Get() ? Random().Range(randomWaitMin.Get(), randomWaitMax.Get()) : waitTime.Get();
    }
    Status OnUpdate() override {
        // At exactly `wait` the task still runs; it ends on the first update after that. If it is
        // interrupted earlier, `state` is left untouched.
        if (Elapsed() <= wait) return Status::Running;
        // `targetState` is read now and not at the start, so a change made during the wait counts.
        state.Set(targetState.Get());
        return Status::Success;
    }

private:
    Shared<float> waitTime{1}, randomWaitMin{1}, randomWaitMax{1};
    Shared<bool> randomWait, state, targetState;
    float wait = 0;
};

class WaitCurrentAnimationEnds : public Task {
public:
    static void Describe(Type<WaitCurrentAnimationEnds>& type) {
        type.Field("animationLoops", &WaitCurrentAnimationEnds::animationLoops);
    }
    void OnStart() override {
        // The state's length is read once, so the animation to wait for must already be the
        // current one. One frame is taken off, because the strict test in OnUpdate would otherwise
        // end late: 2 loops of 0.5 s at a frame of 0.02 s give 0.98 s.
        wait = animationLoops * Owner().GetInChildren<Animator>()->StateLength() - Time::Delta();
    }
    Status OnUpdate() override { return RunningUntil(Elapsed() > wait); }

private:
    float animationLoops = 1;
    float wait = 0;
};

class SendEventByEventManager : public Task {
public:
    static void Describe(Type<SendEventByEventManager>& type) {
        type.Field("eventName", &SendEventByEventManager::eventName, "event");
    }
    // Sends the bare name, with no data about the monster or the tree that sent it.
    void OnStart() override { EventBus::Get().Emit(eventName); }

private:
    std::string eventName;
};

class PlayAudio : public Task {
public:
    static void Describe(Type<PlayAudio>& type) { type.Field("audioName", &PlayAudio::audioName, "sound"); }
    void OnStart() override { PlaySound(audioName); }

private:
    std::string audioName;
};

}  // namespace

// Each key is a string of its own: renaming a class leaves its key as it was, and whatever looks a
// task up by key depends on this exact spelling.
void RegisterMonsterCombatTasks(Registry& registry) {
    registry.Add<MonsterInvincible>("MonsterInvincible")
        .Add<MonsterNoHit>("MonsterNoHit")
        .Add<ChangeMonsterCtrlKnockBack>("ChangeMonsterCtrlKnockBack")
        .Add<MonsterKillSelf>("MonsterKillSelf")
        .Add<MonsterChooseAttack>("MonsterChooseAttack")
        .Add<MonsterLockPlayerPos>("MonsterLockPlayerPos")
        .Add<AllMonsterDestory>("AllMonsterDestory")
        .Add<CompareDistanceWithPlayer>("CompareDistanceWithPlayer")
        .Add<MonsterDetection>("MonsterDetection")
        .Add<WaitToChangeState>("WaitToChangeState")
        .Add<WaitCurrentAnimationEnds>("WaitCurrentAnimationEnds")
        .Add<SendEventByEventManager>("SendEventByEventManager")
        .Add<PlayAudio>("PlayAudio");
}

}  // namespace cinnabar
