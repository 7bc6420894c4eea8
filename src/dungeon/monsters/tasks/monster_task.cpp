/*
 * Answers the questions the task classes share: which monster to act on, how long to last, where
 * the player is and which monsters stand in the arena.
 */
#include "dungeon/monsters/tasks/monster_task.h"

#include "core/framework/utilities.h"
#include "core/player/player_manager.h"
#include "engine/base/random.h"
#include "engine/character/character_actor.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

// Compared with a tolerance because durations are floats: -1.005 still counts as endless, while
// -0.5 is an ordinary time that is over at the first update.
constexpr float ENDLESS = -1, ENDLESS_TOLERANCE = 0.01f;
constexpr Rect ARENA{{-50, -50}, {50, 50}};

}  // namespace

void MonsterTask::Describe(Type<MonsterTask>& type) {
    type.Field("monsterCtrl", &MonsterTask::monsterCtrl);
}

MonsterCtrl& MonsterTask::Monster() const {
    const Ref<MonsterCtrl> named = monsterCtrl.Get();
    // Looked up on each call and not cached, so a newly named monster takes effect at once.
    return *(named ? named : Owner().Require<MonsterCtrl>());
}

void TimedMonsterTask::Describe(Type<TimedMonsterTask>& type) {
    type.Field("duration", &TimedMonsterTask::duration)
        .Field("randomWait", &TimedMonsterTask::randomWait)
        .Field("randomWaitMin", &TimedMonsterTask::randomWaitMin)
        .Field("randomWaitMax", &TimedMonsterTask::randomWaitMax)
        .Base<MonsterTask>();
}

void TimedMonsterTask::OnStart() {
    if (std::abs(duration.Get() - ENDLESS) < ENDLESS_TOLERANCE) {
        // Elapsed() never exceeds infinity, so only Steer or an interruption can end the task.
        wait = INFINITY;
    } else {
        // A subclass with its own OnStart must call this one, or `wait` is not set.
        wait = randomWait.Get() ? Random().Range(randomWaitMin.Get(), randomWaitMax.Get()) : duration.Get();
    }
}

Vec2 PlayerCentre() {
    return PlayerManager::Instance()->PlayerPosition();
}

Vec2 PlayerFeet() {
    const auto player = PlayerManager::Instance()->playerActor;
    return player ? player->Position() : PlayerCentre();
}

std::vector<Ref<Collider>> MonstersInTheArena() {
    auto found = Physics::OverlapBox(ARENA, LayerMask::Of(Utilities::LAYER_MONSTERS));
    std::erase_if(found, [](const auto& collider) { return !collider->HasTag("Monster"); });
    return found;
}

}  // namespace cinnabar
