#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace cinnabar {

struct AnimatorController;
class Animator;

/// The place in a room where a monster appears. The appear animation calls `MonsterAppear`, and later
/// `DisableAnimator`.
class MonsterSpawner : public Component {
public:
    static void Describe(Type<MonsterSpawner>& type);

    void OnLoaded() override;

    void SpawnMonster();
    /// The monster stands one unit below the spawner, as its child.
    void MonsterAppear();
    void DisableAnimator();

    /// On an object of a map, its field "Integer".
    int monsterID = 0;

private:
    Asset<AnimatorController> monsterSpawnerAnimator;
    /// A boss is there at once.
    bool isBoss = false;

    Ref<Animator> animator;
};

/// A summons: its own animator calls for one monster of the list, and then removes it.
class UniversalMonsterSpawner : public Component {
public:
    static void Describe(Type<UniversalMonsterSpawner>& type);

    void MonsterAppear();
    void DisableAnimator() { Destroy(Owner()); }

    std::vector<int> monsterIDList;
};

}  // namespace cinnabar
