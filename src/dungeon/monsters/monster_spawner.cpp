/*
 * Creates monsters from templates that are named by their number. An ordinary spawner plays an
 * animation first, whose calls bring the monster and then clear the picture; a boss skips the
 * animation. The summoning variant starts at that call and picks its number from a list.
 */
#include "dungeon/monsters/monster_spawner.h"

#include "core/framework/extensions.h"
#include "engine/animation/animator.h"
#include "engine/level/level_fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr Vec2 MARKER_TO_FEET{0, -1};

}  // namespace

void MonsterSpawner::Describe(Type<MonsterSpawner>& type) {
    type.Field("monsterID", &MonsterSpawner::monsterID, "Monsters")
        .Field("monsterSpawnerAnimator", &MonsterSpawner::monsterSpawnerAnimator)
        .Field("isBoss", &MonsterSpawner::isBoss)
        .Method("SpawnMonster", &MonsterSpawner::SpawnMonster)
        .Method("MonsterAppear", &MonsterSpawner::MonsterAppear)
        .Method("DisableAnimator", &MonsterSpawner::DisableAnimator);
}

void MonsterSpawner::OnLoaded() {
    // An object without the level field keeps the number it already has.
    monsterID = LevelFields::IntegerOf(Owner()).value_or(monsterID);
}

void MonsterSpawner::SpawnMonster() {
    if (isBoss) return MonsterAppear();
    if (!animator) animator = Owner().Add<Animator>();
    animator->SetEnabled(true);
    // Has to come before `Play`, which needs a controller that holds the state.
    animator->SetController(monsterSpawnerAnimator);
    animator->Play("Appear");
}

void MonsterSpawner::MonsterAppear() {
    InstantiateAsync(std::to_string(monsterID), {.position = Position() + MARKER_TO_FEET, .parent = Owner()});
}

void MonsterSpawner::DisableAnimator() {
    animator->SetEnabled(false);
    // The renderer would otherwise go on showing the last frame of the stopped animation.
    Require<SpriteRenderer>()->sprite = nullptr;
}

void UniversalMonsterSpawner::Describe(Type<UniversalMonsterSpawner>& type) {
    type.Field("monsterIDList", &UniversalMonsterSpawner::monsterIDList, "Monsters")
        .Method("MonsterAppear", &UniversalMonsterSpawner::MonsterAppear)
        .Method("DisableAnimator", &UniversalMonsterSpawner::DisableAnimator);
}

void UniversalMonsterSpawner::MonsterAppear() {
    // Without a parent the monster does not hang on this object, which `DisableAnimator` destroys.
    InstantiateAsync(std::to_string(PickRandom(monsterIDList)), {.position = Position()});
}

}  // namespace cinnabar
