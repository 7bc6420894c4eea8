/*
 * Plays out the special behaviour of single monsters and their attacks: theft, guarding, healing,
 * stunning, swallowing spells and shooting. Most of it is a matter of timing, so many tests look
 * shortly before and shortly after the moment when something is due. Conditions are read from the
 * behaviour tree's state, from health lost and from whether the player still answers to the keys.
 */
#include "dungeon/monsters/arena_test.h"

namespace cinnabar {
namespace {

class MonsterScripts : public ArenaTest {
protected:
    bool WaitForState(const MonsterCtrl& monster, std::string_view state) {
        return game.WaitUntil([&] { return StateOf(monster) == state; }, 8);
    }
    static float DamageTaken(const MonsterCtrl& monster) {
        return monster.healthSystem->MaxHP() - monster.healthSystem->CurrentHP();
    }
    void Kill(MonsterCtrl& monster) {
        monster.KillSelf();
        // Gives the dead monster time to leave before the test goes on.
        game.Wait(1);
    }
    /// Whether holding a key for a moment moves the player.
    bool CanWalk() {
        const float before = Body().Position().x;
        game.Down("A");
        game.Wait(0.2f);
        game.Up("A");
        // Asks for a clear step to the left, so that a slight drift does not pass for walking.
        return Body().Position().x < before - 0.3f;
    }
};

TEST_F(MonsterScripts, TheThiefTakesWhatThereIsAndReturnsItOnce) {
    Hero().SetMoney(2);
    const auto rat = Spawn(RAT, 1.5f);
    ASSERT_TRUE(WaitForState(*rat, "Recover"));
    EXPECT_EQ(Hero().Money(), 0);
    EXPECT_GT(rat->DetectionPlayer(), 4) << "it does not run away";

    // Its own coin and the two stolen ones, less one for the rush.
    rat->SetSwallowed(true);
    EXPECT_EQ(Hero().Money(), 2);
    // Letting the rat go and destroying it must not pay out the same coins a second time.
    rat->SetSwallowed(false);
    Destroy(rat->Owner());
    EXPECT_EQ(Hero().Money(), 2);
}

TEST_F(MonsterScripts, TheGuardLastsUntilTheLastTortoiseIsGone) {
    const auto first = Spawn(TORTOISE, 18), second = Spawn(TORTOISE, 16);
    const auto effigy = SpawnStill(EFFIGY);
    Kill(*first);
    Hit(*effigy, 10);
    // One tortoise left is enough to turn 10 damage into 9. With both gone the next blow costs the
    // full 10, which makes 19.
    EXPECT_FLOAT_EQ(DamageTaken(*effigy), 9);
    Kill(*second);
    Hit(*effigy, 10);
    EXPECT_FLOAT_EQ(DamageTaken(*effigy), 19);
}

TEST_F(MonsterScripts, TheHealerMendsEveryoneOnHerBeatWhileSheLives) {
    const auto granny = SpawnStill(GRANNY), marked = SpawnStill(BOAR), unmarked = SpawnStill(BOAR);
    // Healing has to work on a monster without this effect object too.
    unmarked->healBuff = nullptr;
    Hit(*marked, 25);
    Hit(*unmarked, 25);
    // Her beat is four seconds: nothing is mended at 3.8 s, and at 4.1 s both have got back 10 of
    // the 25 they lost. The 4.5 s after her death would hold another beat.
    game.Wait(3.8f);
    EXPECT_EQ(DamageTaken(*marked), 25);
    game.Wait(0.3f);
    EXPECT_EQ(DamageTaken(*marked), 15);
    EXPECT_EQ(DamageTaken(*unmarked), 15);
    EXPECT_TRUE(marked->healBuff->IsActive());

    granny->KillSelf();
    game.Wait(4.5f);
    EXPECT_EQ(DamageTaken(*marked), 15);
}

TEST_F(MonsterScripts, TheBreathCostsOneHeartAndTheBeamNoneAndBothStunForASecond) {
    // The beam comes first because health is not restored between the rounds; after the breath its
    // expected full hearts would be wrong.
    for (const auto& [attack, hearts] : {std::pair{"MirrorBeam", HEARTS}, {"PlagueBreath", HEARTS - 1}}) {
        SCOPED_TRACE(attack);
        Instantiate(attack, {.position = Hero().PlayerPosition() - Vec2(1, 0)});
        game.Wait(0.75f);
        EXPECT_FALSE(CanWalk());
        game.Wait(1.2f);
        EXPECT_TRUE(CanWalk());
        EXPECT_FALSE(Hero().hasDebuff);
        EXPECT_EQ(Hero().CurrentHP(), hearts);
        game.Wait(0.5f);
    }
}

TEST_F(MonsterScripts, ABeamFromAnyEdgeWarnsFirstAndThenReachesThePlayer) {
    for (int round = 0; round < 12; ++round) {
        // No position is given, so the beam chooses its own edge; twelve rounds give it the chance
        // to come from different ones.
        Instantiate("MirrorBeam");
        EXPECT_FALSE(game.WaitUntil([] { return Hero().hasDebuff; }, 0.45f));
        EXPECT_TRUE(game.WaitUntil([] { return Hero().hasDebuff; }, 0.55f));
        // The stun has to wear off, or hasDebuff would still be set when the next round checks for
        // the warning time.
        game.Wait(1.2f);
    }
}

TEST_F(MonsterScripts, ABoltPassesTheCeilingAndItsWavesRunToBothSides) {
    for (const float side : {-4.f, 4.f}) {
        // IsHurt would still be true from the first side without full health here.
        Hero().SetCurrentHP(HEARTS);
        // Four units away the bolt itself misses her, so the harm in the second second comes from
        // a wave running to her side.
        Instantiate("ThunderMark", {.position = Body().Position() + Vec2(side, 0)});
        EXPECT_FALSE(game.WaitUntil(IsHurt, 1));
        EXPECT_TRUE(game.WaitUntil(IsHurt, 1)) << side;
        game.Wait(2);
    }
}

TEST_F(MonsterScripts, TheGluttonEatsWhatIsCastAtItsFaceButNotAtItsBack) {
    ASSERT_TRUE(game.Command("AddSpell 30021"));
    for (const bool facesPlayer : {true, false}) {
        const auto glutton = SpawnStill(GLUTTON);
        glutton->SetLookingDirectionToMovement();
        // The glutton faces the way it moves, so a tiny step to the left or right turns it without
        // carrying it far.
        glutton->characterActions.movement = {facesPlayer ? -0.1f : 0.1f, 0};
        // Pays for the spell in both rounds.
        Hero().SetCurrentSP(Hero().MaxSP());
        game.Wait(0.2f);
        game.Press("Q");
        game.Wait(2);
        EXPECT_EQ(DamageTaken(*glutton) == 0, facesPlayer);
        Destroy(glutton->Owner());
    }
}

TEST_F(MonsterScripts, TheGunFiresAtMostOnceInTwoSeconds) {
    const auto turret = Spawn(TURRET, 13);
    ASSERT_TRUE(WaitForState(*turret, "Recover"));
    // With this off, the loop below decides when the turret attacks.
    turret->Owner().Require("Animation/Reach")->SetActive(false);
    const auto gun = turret->Owner().Require("Gun")->Require<Animator>();
    // The first attempt comes about 0.6 s after the shot and finds the gun at rest. The second
    // comes more than two seconds after it and fires.
    for (const auto& [wait, state] : {std::pair{0.6f, "Rest"}, {1.5f, "Shoot"}}) {
        game.Wait(wait);
        turret->bt->Set("startAttack", true);
        game.Frames(3);
        EXPECT_EQ(gun->State(), state);
    }
}

}  // namespace
}  // namespace cinnabar
