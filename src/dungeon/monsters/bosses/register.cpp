/*
 * Enters the boss components in the registry under their class names, and then has the flying
 * parts' tasks added to the same registry.
 */
#include "dungeon/monsters/bosses/register.h"

#include "dungeon/monsters/bosses/boss_bull.h"
#include "dungeon/monsters/bosses/boss_final.h"
#include "dungeon/monsters/bosses/boss_horse.h"
#include "dungeon/monsters/bosses/boss_mouse.h"
#include "dungeon/monsters/bosses/flying_part.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterBosses(Registry& registry) {
    registry.Add<BossCtrl>("BossCtrl")
        .Add<BossBull>("BossBull")
        .Add<BossHorse>("BossHorse")
        .Add<BossMouse>("BossMouse")
        .Add<BossFinalBody>("BossFinalBody")
        .Add<BossAttackCtrl>("BossAttackCtrl")
        .Add<BossAttackDestory>("BossAttackDestory")
        .Add<BossRightShooter>("BossRightShooter")
        .Add<Boss3Ctrl>("Boss3Ctrl")
        .Add<Boss3AnimationEvents>("Boss3AnimationEvents");
    // The task classes are local to their own source file, so only this function can name them.
    RegisterFlyingPartTasks(registry);
}

}  // namespace cinnabar
