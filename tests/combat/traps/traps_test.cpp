/*
 * Lays traps at offsets from the player, lets game time run and checks hearts, monster health and
 * positions. The handle from Lay turns false once its object is gone, which is how the tests see a
 * rock or a dart end. Offsets count from where the player stands at the call.
 */
#include "dungeon/monsters/arena_test.h"

namespace cinnabar {
namespace {

class Traps : public ArenaTest {
protected:
    static Ref<GameObject> Lay(const std::string& key, Vec2 fromPlayer, Vec2 scale = {1, 1}) {
        return Instantiate(key, {.position = Body().Position() + fromPlayer, .scale = scale});
    }
};

TEST_F(Traps, SpikesTakeOneHeartAtATimeAndSpareInvincibleMonsters) {
    const auto mortal = SpawnStill(EFFIGY, 5), immortal = SpawnStill(EFFIGY, 9);
    immortal->isInvincible = true;
    const float full = mortal->healthSystem->CurrentHP();
    // One set under the player and one under each monster, at the 5 and 9 they were spawned with.
    for (const float x : {0, 5, 9}) Lay("Spikes", {x, 0.5f});
    game.Wait(0.3f);
    EXPECT_EQ(Hero().CurrentHP(), HEARTS - 1);
    EXPECT_LT(mortal->healthSystem->CurrentHP(), full);
    EXPECT_EQ(immortal->healthSystem->CurrentHP(), full);
}

TEST_F(Traps, ARockWaitsForThePlayerAndHurtsOnlyWhatItLandsOn) {
    // The near rock falls and is gone, yet lands 2 to the side, so nobody is hurt.
    const auto far = Lay("FallingRock", {8, 12}), near = Lay("FallingRock", {2, 12});
    game.Wait(2);
    EXPECT_TRUE(far);
    EXPECT_FALSE(near);
    EXPECT_FALSE(IsHurt());

    Lay("FallingRock", {0, 12});
    game.Wait(2);
    EXPECT_EQ(Hero().CurrentHP(), HEARTS - 1);
}

TEST_F(Traps, ATurretShootsTheWayItFacesAndReloads) {
    Lay("Turret", {3, 1.2f});
    game.Wait(1);
    EXPECT_FALSE(FindByName("TurretDart"));

    // The mirrored scale turns this turret towards the player; the first one faces away and never
    // hits.
    Lay("Turret", {6, 1.2f}, {-1, 1});
    EXPECT_TRUE(game.WaitUntil([] { return bool(FindByName("DartSplinters")); }, 1))
        << "it splinters on the hit";
    game.Wait(0.5f);
    EXPECT_EQ(Hero().CurrentHP(), HEARTS - 1);
    EXPECT_FALSE(FindByName("TurretDart"));
    game.Wait(3);
    EXPECT_EQ(Hero().CurrentHP(), HEARTS - 2);
}

TEST_F(Traps, ADartThatMeetsNothingEnds) {
    const auto dart = Lay("TurretDart", {0, 6});
    // Alive at 4.5 s and gone by 5.5 s.
    game.Wait(4.5f);
    EXPECT_TRUE(dart);
    game.Wait(1);
    EXPECT_FALSE(dart);
}

TEST_F(Traps, ABrickGivesWayAndComesBack) {
    const Vec2 top = Lay("CrumblingBrick", {0, 2})->Position();
    // The second round can only stand on the brick if it has come back.
    for (int round = 0; round < 2; ++round) {
        Body().Teleport(top + Vec2(0, 0.1f));
        game.Wait(0.7f);
        EXPECT_NEAR(Body().Position().y, top.y, 0.1f);
        game.Wait(3);
        EXPECT_LT(Body().Position().y, top.y - 1);
    }
}

TEST_F(Traps, AJumpPadThrowsHigherThanTwoJumps) {
    const float floor = Lay("JumpPad", {})->Position().y;
    EXPECT_TRUE(game.WaitUntil([&] { return Body().Position().y > floor + 9.3f; }, 1));
}

TEST_F(Traps, ADoorRisesForThePlayerAndACoverGoesWhenEntered) {
    const float door = Lay("TriggerDoor", {6, 0})->Position().x;
    const auto cover = Lay("PrisonCover", {8, 0.5f});
    game.Down("D");
    // The cover lies at x = door + 2, so getting there also enters it.
    EXPECT_TRUE(game.WaitUntil([&] { return Body().Position().x > door + 2; }, 2));
    EXPECT_FALSE(cover);
}

}  // namespace
}  // namespace cinnabar
