/*
 * Each test puts a spell object beside the player with Cast, lets time pass, and looks at the
 * player's stats, at monsters or at the parts that the spell has made. Monsters mostly come from
 * SpawnSturdy, whose large health lets them survive, so that a wound shows as anything below
 * PLENTY. Several tests end or outlast a spell on purpose, since what it changed has to be undone
 * then.
 */
#include "combat/spells/objects/spell_ctrl.h"
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/monsters/arena_test.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace cinnabar {
namespace {

/// Spell objects put into the world directly, without a slot, a cost or buffs.
class SpellObjectTest : public ArenaTest {
protected:
    static constexpr int SWORD_WAVE = 30005, WIND = 30007, THUNDER = 30008, BUBBLES = 30011, SPIKES = 30012,
                         BELL = 30015, MOUNTAIN = 30027, DRAGONS = 30028, DRUM = 30032, LION = 30033,
                         WHIRLPOOL = 30035, WAR_GOD = 30037;
    static constexpr float PLENTY = 5000;

    static Ref<GameObject> Cast(int id) {
        // The object's asset is named after the id. The returned reference turns false once the
        // object is destroyed, which tests use to see a spell end.
        const auto spell = Instantiate(std::to_string(id), {.position = Hero().PlayerPosition()});
        spell->Require<SpellCtrl>()->Initilization({});
        return spell;
    }

    // A positive distance is in front of the player at the start, a negative one behind.
    Ref<MonsterCtrl> SpawnSturdy(float distance) {
        const auto monster = SpawnStill(EFFIGY, distance);
        monster->healthSystem->Initialization(PLENTY);
        return monster;
    }

    Ref<GameObject> SwallowAround(const MonsterCtrl& monster) {
        // The pointer is put over the monster and given one frame before the cast, so that the
        // whirlpool opens there. Half a second later the monster is swallowed. The whirlpool is
        // returned so that a test can end it early.
        game.Touch(PointerEvent::Kind::Move,
                   GameHandler::Instance()->mainCamera->WorldToScreen(monster.Position()));
        game.Frames(1);
        const auto whirlpool = Cast(WHIRLPOOL);
        game.Wait(0.5f);
        return whirlpool;
    }

    // This holds only for monsters from SpawnSturdy; one with less health to begin with would
    // count as wounded at once.
    static bool IsWounded(const MonsterCtrl& monster) { return monster.healthSystem->CurrentHP() < PLENTY; }

    static std::vector<Ref<GameObject>> PartsNamed(std::string_view name) {
        auto parts = FindAllByTag("SpellAttackEffect");
        std::erase_if(parts, [&](const auto& part) { return part->Name() != name; });
        return parts;
    }
};

TEST_F(SpellObjectTest, DrumGivesAndTakesOnlyItsOwnAmounts) {
    const float attack = Hero().AttackPower, crit = Hero().CritRate;
    const Vec2 beside = Body().Position();
    Cast(DRUM);
    EXPECT_EQ(Hero().AttackPower, attack + 4);

    // Something else raises the attack while the drum is active. The drum has to subtract its own
    // 4 when the player walks away; putting back a remembered value would lose these 100.
    Hero().AttackPower += 100;
    Body().Teleport(beside + Vec2(6, 0));
    game.Frames(2);
    EXPECT_EQ(Hero().AttackPower, attack + 100);
    Body().Teleport(beside);
    game.Frames(2);
    EXPECT_EQ(Hero().AttackPower, attack + 104);

    game.Wait(9);
    EXPECT_EQ(Hero().AttackPower, attack + 100);
    // Adding and subtracting a fraction may leave a rounding error, so this is not compared
    // exactly.
    EXPECT_NEAR(Hero().CritRate, crit, 1e-5f);
}

TEST_F(SpellObjectTest, WarGodFollowsTheNumberOfMonsters) {
    const float attack = Hero().AttackPower;
    const auto first = SpawnSturdy(6);
    SpawnSturdy(8);
    Cast(WAR_GOD);
    game.Frames(2);
    // One point of attack for each monster: two give 2, and after one is destroyed 1 remains.
    EXPECT_EQ(Hero().AttackPower, attack + 2);
    Destroy(first->Owner());
    game.Frames(2);
    EXPECT_EQ(Hero().AttackPower, attack + 1);
}

TEST_F(SpellObjectTest, SwallowedMonsterStillCountsAndDiesOnlyOnce) {
    const auto dungeon = DungeonManager::Instance();
    int kills = 0;
    dungeon->KillMonster.Add(dungeon.Get(), [&] { ++kills; });
    const auto monster = SpawnSturdy(6), boss = SpawnSturdy(7);
    boss->isBoss = true;

    SwallowAround(*monster);
    EXPECT_FALSE(monster->Owner().IsActive());
    EXPECT_TRUE(boss->Owner().IsActive());
    // The swallowed monster is inactive but still listed, so the fight does not count as won while
    // it is away.
    EXPECT_EQ(dungeon->Monsters.size(), 2u);
    game.Wait(3);
    EXPECT_TRUE(monster->Owner().IsActive());
    EXPECT_TRUE(IsWounded(*monster));
    EXPECT_EQ(kills, 0);

    // Neither swallowing nor letting out may report a kill; only this real end does, and once.
    Destroy(monster->Owner());
    EXPECT_EQ(kills, 1);
}

TEST_F(SpellObjectTest, WhirlpoolThatEndsEarlyLetsOutWithoutWhatHungOnTheMonster) {
    const auto monster = SpawnSturdy(6);
    const auto cloud = Cast(THUNDER);
    // Destroying the whirlpool half a second after the cast skips its normal ending, yet the
    // monster must come out active and able to be hit, without the cloud.
    Destroy(SwallowAround(*monster));
    EXPECT_TRUE(monster->Owner().IsActive());
    EXPECT_TRUE(Hit(*monster, 1));
    EXPECT_FALSE(cloud);
}

TEST_F(SpellObjectTest, MountainPrefersTheMonsterInFront) {
    // Both stand equally far away and the one behind is spawned first, so neither distance nor
    // order favours the one ahead.
    const auto behind = SpawnSturdy(-4), ahead = SpawnSturdy(4);
    Cast(MOUNTAIN);
    game.Wait(1);
    EXPECT_TRUE(IsWounded(*ahead));
    EXPECT_FALSE(IsWounded(*behind));
}

TEST_F(SpellObjectTest, GroundSpellsStandOnTheFloorBeneathAPlayerInTheAir) {
    const Vec2 floor = Body().Position();
    Body().Teleport(floor + Vec2(0, 1.5f));
    // The cast starts 1.5 above the floor. No frame is run before the check, so the spell must
    // find the floor while it is being set up, not by falling.
    EXPECT_LT(Distance(Cast(SPIKES)->Position(), floor), 0.1f);
}

TEST_F(SpellObjectTest, WindHidesAndProtectsBeyondTheDash) {
    const auto drawing = Body().Owner().Require("PlayerAnim/Body")->Require<SpriteRenderer>();
    game.Press("K");
    Cast(WIND);
    game.Wait(0.6f);
    Hero().PlayerDeductHP();
    EXPECT_FALSE(IsHurt());
    EXPECT_FALSE(drawing->Enabled());

    // The protection has to last at least 0.6 seconds after the cast and be over by 1.2.
    game.Wait(0.6f);
    Hero().PlayerDeductHP();
    EXPECT_TRUE(IsHurt());
    EXPECT_TRUE(drawing->Enabled());
}

TEST_F(SpellObjectTest, BellAndBubbleStopAnArrow) {
    const auto shoot = [&] {
        Instantiate("BoneArrow", {Hero().PlayerPosition() - Vec2(4, 0), 0.f});
        game.Wait(1.5f);
    };
    for (const int ward : {BELL, BUBBLES}) {
        Cast(ward);
        shoot();
        EXPECT_FALSE(IsHurt()) << ward;
    }
    // The same arrow without a new ward must hurt, which proves that the two before were really
    // stopped. It comes last because the player stays hurt.
    shoot();
    EXPECT_TRUE(IsHurt());
}

TEST_F(SpellObjectTest, EveryThirdPressSendsASwordWave) {
    Cast(SWORD_WAVE);
    // The counts after presses one to six. The first wave must still be flying at the sixth press,
    // or the last count would be 1.
    for (const std::size_t waves : {0, 0, 1, 1, 1, 2}) {
        game.Press("J");
        EXPECT_EQ(PartsNamed("SwordWave30005").size(), waves);
    }
}

TEST_F(SpellObjectTest, DragonsFanOutTheWayThePlayerFaces) {
    game.Press("A");
    Cast(DRAGONS);
    game.Wait(0.3f);
    std::vector<int> turns;
    for (const auto& dragon : PartsNamed("Dragon30028"))
        turns.push_back(std::lround(TurnBetween(180, dragon->Rotation())));
    // Facing left is 180 degrees. The five dragons are 8 degrees apart, and the fan is not
    // symmetrical: it reaches 20 degrees to one side and 12 to the other.
    EXPECT_THAT(turns, testing::ElementsAre(-20, -12, -4, 4, 12));
}

TEST_F(SpellObjectTest, SummonFollowsAndLeavesOnTimeEvenInAFight) {
    Hero().AdditionalSpellAttackPower = 2;
    const auto lion = Cast(LION);
    Body().Teleport(Body().Position() + Vec2(10, 0));
    game.Wait(2);
    EXPECT_LT(Distance(lion->Position(), Hero().PlayerPosition()), 3.1f);

    const auto monster = SpawnSturdy(1);
    // A monster that is pushed away would leave the lion's reach and end the fight.
    monster->canBeKnockedBack = false;
    // By now 13.8 seconds have passed since the cast, and the next wait makes it 14.6; the lion
    // has to leave in between, although its opponent is still there.
    game.Wait(11.8f);
    EXPECT_TRUE(lion);
    EXPECT_TRUE(IsWounded(*monster));
    game.Wait(0.8f);
    EXPECT_FALSE(lion);
}

TEST_F(SpellObjectTest, ExplosionEventBlastsAroundThePlayer) {
    const auto monster = SpawnSturdy(2);
    events::NewExplosionSpell.Emit();
    game.Wait(1);
    // Exactly 30 means that the blast hits once, not on every frame of contact.
    EXPECT_EQ(monster->healthSystem->CurrentHP(), PLENTY - 30);
    EXPECT_THAT(FindAllByTag("Explosion"), testing::IsEmpty());
}

}  // namespace
}  // namespace cinnabar
