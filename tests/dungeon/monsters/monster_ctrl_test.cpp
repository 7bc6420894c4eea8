/*
 * Checks what a monster does with hits, healing, death and knock-back, using monsters placed in
 * the arena. The waits between blows are part of each case, because a monster refuses a second hit
 * that follows too soon.
 */
#include "core/framework/events.h"
#include "dungeon/monsters/arena_test.h"

namespace cinnabar {
namespace {

using MonsterHits = ArenaTest;

TEST_F(MonsterHits, ASecondHitWithinTheWindowIsRefused) {
    const auto boar = SpawnStill(BOAR);
    Hero().BossDefenceRate = 0.9f;
    EXPECT_TRUE(Hit(*boar, 10));
    game.Frames(3);
    EXPECT_FALSE(Hit(*boar, 10));
    // Five frames after the first hit the next one lands, while after three it was refused. Each
    // blow of 10 is scaled by 0.9 to 9, which leaves 42 of 60.
    game.Frames(2);
    EXPECT_TRUE(Hit(*boar, 10));
    EXPECT_FLOAT_EQ(boar->healthSystem->CurrentHP(), 60 - 2 * 9);
}

TEST_F(MonsterHits, AWalkerStaggersPastAQuarterOfItsHealthAndAFlyerAtEveryHit) {
    const auto staggers = [&](MonsterCtrl& monster, float damage) {
        // Lets the refusal window of the previous hit pass, and the flag is cleared so that it can
        // only speak for this blow.
        game.Wait(0.1f);
        monster.bt->Set("getHit", false);
        Hit(monster, damage);
        return monster.bt->Get<bool>("getHit");
    };
    const auto boar = SpawnStill(BOAR);
    // A quarter of 60 is 15 and has to be exceeded: 15 is not enough, one more makes 16, and then
    // the sum starts afresh, so another 15 does nothing.
    EXPECT_FALSE(staggers(*boar, 15));
    EXPECT_TRUE(staggers(*boar, 1));
    EXPECT_FALSE(staggers(*boar, 15));

    const auto lantern = SpawnStill(LANTERN);
    EXPECT_FALSE(staggers(*lantern, 0));
    EXPECT_TRUE(staggers(*lantern, 1));
}

TEST_F(MonsterHits, TheDeadDieOnce) {
    int deaths = 0;
    events::MonsterDead.Listen(&Hero(), [&] { ++deaths; });
    const auto effigy = SpawnStill(EFFIGY);
    EXPECT_TRUE(Hit(*effigy, 100));
    game.Wait(0.1f);
    // Neither healing, a further hit nor KillSelf may bring the dead back or report the death
    // again.
    effigy->MonsterHeal(10);
    EXPECT_FALSE(Hit(*effigy, 100));
    effigy->KillSelf();
    EXPECT_EQ(deaths, 1);
}

TEST_F(MonsterHits, MonstersDieWithTheBossAndLeaveNothing) {
    const auto guard = Spawn(GUARD, 8);
    events::BossDead.Emit();
    game.Frames(3);
    EXPECT_FALSE(FindByTag("DropItem"));
    EXPECT_TRUE(game.WaitUntil([&] { return !guard; }, 1));
}

TEST_F(MonsterHits, KnockBackPushesAndWearsOff) {
    const auto effigy = SpawnStill(EFFIGY);
    // Without movement of its own, the distance covered comes from the push alone.
    effigy->characterActions.movement = {};
    game.Wait(0.3f);
    const float before = effigy->Position().x;
    effigy->KnockBackMonster({6, 0});
    game.Wait(0.5f);
    // 600 for one step of 1/60 s is 10 units a second, braked at 45.
    EXPECT_NEAR(effigy->Position().x - before, 10.f * 10 / (2 * 45), 0.15f);
    EXPECT_EQ(effigy->monsterActor->velocity.x, 0);
}

}  // namespace
}  // namespace cinnabar
