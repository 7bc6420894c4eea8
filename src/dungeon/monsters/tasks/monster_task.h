#pragma once

#include "dungeon/monsters/monster_ctrl.h"
#include "engine/behaviour/task.h"

namespace cinnabar {

class Registry;

/// A task that works on a monster: the one that content names, else the one that runs the tree.
class MonsterTask : public Task {
public:
    static void Describe(Type<MonsterTask>& type);

protected:
    MonsterCtrl& Monster() const;
    CharacterActions& Actions() const { return Monster().characterActions; }

    Shared<Ref<MonsterCtrl>> monsterCtrl;
};

/// Lasts for `duration`, or for a random time. A duration of -1 means until it is interrupted.
class TimedMonsterTask : public MonsterTask {
public:
    static void Describe(Type<TimedMonsterTask>& type);
    void OnStart() override;
    Status OnUpdate() final { return Elapsed() > wait ? Status::Success : Steer(); }

protected:
    /// Once a frame while the time lasts.
    virtual Status Steer() = 0;

private:
    Shared<float> duration;
    Shared<bool> randomWait;
    Shared<float> randomWaitMin{1}, randomWaitMax{1};

    float wait = 0;
};

/// The middle of the player's body.
Vec2 PlayerCentre();
/// The player's own position; the centre's last place when there is no player.
Vec2 PlayerFeet();
/// The colliders of the monsters that are not flyers, in an arena around the world's origin.
std::vector<Ref<Collider>> MonstersInTheArena();

void RegisterMonsterMovementTasks(Registry& registry);
void RegisterMonsterCombatTasks(Registry& registry);
void RegisterMonsterShootingTasks(Registry& registry);
void RegisterObjectTasks(Registry& registry);

}  // namespace cinnabar
