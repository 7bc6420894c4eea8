/*
 * Puts monsters before the player and checks their behaviour through the animator's state, the
 * player's health and the distance between them. The parameterised tests run on each common
 * monster of the data table, with exceptions by ID where a kind moves or attacks differently. The
 * Bestiary tests below them cover traits of single kinds, and switch off the behaviour tree where
 * only movement is of interest.
 */
#include "core/framework/events.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/monsters/arena_test.h"
#include "dungeon/objects/drop_item_ids.h"
#include "support/table_rows.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// The IDs of the table's common monsters, so that a new row is tried without a line of code.
std::vector<int> MonsterRows() {
    std::vector<int> ids = TableIds("Monsters");
    // Keeps 70001 to 70999; both bounds themselves are dropped.
    std::erase_if(ids, [](int id) { return id <= 70000 || id >= 71000; });
    return ids;
}

class EveryMonster : public ArenaTest, public testing::WithParamInterface<int> {
protected:
    static bool IsOneOf(std::initializer_list<int> ids) { return std::ranges::count(ids, GetParam()) > 0; }
    // A debuff counts as a hit as well, for attacks that do not show in the health.
    static bool IsStruck() { return IsHurt() || Hero().hasDebuff; }
};

TEST_P(EveryMonster, NoticesApproachesWindsUpAndHurts) {
    // Beyond the archer's reach, and for the others within sight.
    const float distance = GetParam() == ARCHER ? 16 : 12;
    const auto monster = Spawn(GetParam(), distance);
    ASSERT_TRUE(game.WaitUntil([&] { return monster->bt->Get<bool>("startChasing"); }, 0.5f));
    ASSERT_TRUE(game.WaitUntil([&] { return StateOf(*monster) == "WindUp"; }, 12));
    // These two may attack from where they stand. The others must have come more than one unit
    // closer, so from 12 to below 11, before they wind up.
    if (!IsOneOf({ARCHER, TURRET})) {
        EXPECT_LT(monster->DetectionPlayer(), distance - 1);
    }

    const float warned = Time::Now();
    ASSERT_TRUE(game.WaitUntil(IsStruck, 3)) << "the first attack misses a player who stands still";
    // The time from the start of the wind-up to the hit is the player's warning, and must not fall
    // below 0.35 s.
    EXPECT_GE(Time::Now() - warned, 0.35f);
}

TEST_P(EveryMonster, CanBeEscapedDuringItsWindUp) {
    // Leaves floor to the left to run along, as the escape goes that way for over a second.
    Body().Teleport({24, 3.1f});
    const auto monster = Spawn(GetParam(), 9);
    ASSERT_TRUE(game.WaitUntil([&] { return StateOf(*monster) == "WindUp"; }, 12));
    game.Wait(0.2f);
    game.Down("A");
    // What comes along the floor, or is aimed late, has to be jumped.
    if (IsOneOf({ARCHER, TURRET})) {
        // With the 0.2 s above, the jump comes 1.1 s after the wind-up began, while A is still
        // held.
        game.Wait(0.9f);
        game.Down("Space");
    }
    EXPECT_FALSE(game.WaitUntil(IsHurt, GetParam() == WRAITH ? 2.2f : 1.3f));
}

TEST_P(EveryMonster, StaggersDiesAndDrops) {
    const auto monster = Spawn(GetParam(), 18);
    const float hp = monster->healthSystem->MaxHP();
    // 30 percent of the full health is enough to stagger and too little to kill, and the later
    // blow of the full amount is certain to.
    ASSERT_TRUE(Hit(*monster, hp * 0.3f));
    game.Frames(2);
    EXPECT_EQ(StateOf(*monster), "Hurt");
    EXPECT_TRUE(game.WaitUntil([&] { return StateOf(*monster) != "Hurt"; }, 1));

    int orbs = 0;
    // Adds 1 for each orb picked up and 0 for other drops. It has to listen before the killing
    // blow, since the orbs are collected during the wait that follows.
    events::PickUpDropItemFromGround.Listen(&Hero(), [&](int id) { orbs += id == DropItemIds::SP_ORB; });
    ASSERT_TRUE(Hit(*monster, hp));
    game.Frames(2);
    EXPECT_EQ(StateOf(*monster), "Die");
    game.Wait(1);
    EXPECT_FALSE(monster);
    EXPECT_TRUE(DungeonManager::Instance()->Monsters.empty());
    // One orb stands for 10 SP, so a row with a dropSP of 30 must yield three.
    EXPECT_EQ(orbs, FindRow<Monsters>(GetParam())->dropSP / 10);
}

TEST_P(EveryMonster, KeepsToItsPlatform) {
    // These do not walk a platform, so there is no edge for them to keep to.
    if (IsOneOf({LANTERN, CROW, TURRET})) return;
    Body().Teleport({60, 3.1f});
    const auto monster = Instantiate(std::to_string(GetParam()), {.position = Vec2(22, 9.1f)});
    float leftmost = 22, rightmost = 22;
    // The condition doubles as a recorder: each call widens the range walked, and it turns true
    // only when the monster drops below 8.9 from its start at 9.1. Success therefore means that
    // the full 12 s passed without a fall.
    EXPECT_FALSE(game.WaitUntil(
        [&] {
            leftmost = std::fmin(leftmost, monster->Position().x);
            rightmost = std::fmax(rightmost, monster->Position().x);
            return monster->Position().y < 8.9f;
        },
        12));
    EXPECT_GT(rightmost - leftmost, 2) << "it does not patrol";
}

TEST_P(EveryMonster, StrikesBackUnderARainOfBlows) {
    const auto monster = Spawn(GetParam(), 1.8f);
    for (float time = 0; time < 10 && !IsStruck(); time += 0.25f) {
        // Each blow that lands is healed at once, so the monster is staggered again and again but
        // does not die of it. The reference is tested first because a monster may be gone by its
        // own attack.
        if (monster && Hit(*monster, monster->healthSystem->MaxHP() * 0.3f)) monster->MonsterHeal(1000);
        game.Wait(0.25f);
    }
    EXPECT_TRUE(IsStruck());
}

INSTANTIATE_TEST_SUITE_P(Table, EveryMonster, testing::ValuesIn(MonsterRows()),
                         testing::PrintToStringParamName());

using Bestiary = ArenaTest;

TEST_F(Bestiary, TheGuardIsOpenFromBehindAndAfterItsThrust) {
    const auto guard = Spawn(GUARD, 5);
    ASSERT_TRUE(game.WaitUntil([&] { return guard->FaceDir().x < 0; }, 2));
    // One unit to the right of a guard that faces left, so a blow from this object comes from
    // behind. The third argument of MonsterGetHit is what tells the guard where the blow comes
    // from.
    const auto behind = GameObject::Create("Behind");
    behind->SetPosition(guard->Position() + Vec2(1, 1));

    EXPECT_FALSE(guard->MonsterGetHit(1, {}, Body().Owner()));
    EXPECT_TRUE(guard->MonsterGetHit(1, {}, *behind));
    ASSERT_TRUE(game.WaitUntil([&] { return StateOf(*guard) == "WindUp"; }, 6));
    EXPECT_FALSE(guard->canBeKnockedBack) << "it stands its ground while it thrusts";
    ASSERT_TRUE(game.WaitUntil([&] { return StateOf(*guard) == "Recover"; }, 6));
    EXPECT_TRUE(guard->canBeKnockedBack);
    EXPECT_TRUE(guard->MonsterGetHit(1, {}, Body().Owner()));
    // The opening after the thrust is short: 1.2 s later the same blow from the front is turned
    // away again.
    game.Wait(1.2f);
    EXPECT_FALSE(guard->MonsterGetHit(1, {}, Body().Owner()));
}

TEST_F(Bestiary, AStaggerBreaksOffAnAttack) {
    const auto effigy = Spawn(EFFIGY, 2);
    ASSERT_TRUE(game.WaitUntil([&] { return StateOf(*effigy) == "WindUp"; }, 3));
    game.Wait(0.3f);
    Hit(*effigy, 10);
    // The broken attack must not land late, yet the next line wants a hit within 2 s more, so a
    // stagger delays the monster and does not disarm it.
    EXPECT_FALSE(game.WaitUntil(IsHurt, 1));
    EXPECT_TRUE(game.WaitUntil(IsHurt, 2));
}

TEST_F(Bestiary, AChaserStandsStillAtALedge) {
    Body().Teleport({10, 3.1f});
    for (const int id : {EFFIGY, GUARD}) {
        const auto monster =
            Instantiate(std::to_string(id), {.position = Vec2(22, 9.1f)})->Require<MonsterCtrl>();
        game.Frames(1);
        monster->FoundPlayer();
        // Long enough to reach the edge on the player's side. From then on any state but Idle
        // within 2 s fails, which also catches a monster that keeps starting to walk and stopping.
        game.Wait(4);
        EXPECT_FALSE(monster->IsForwardGround());
        EXPECT_FALSE(game.WaitUntil([&] { return StateOf(*monster) != "Idle"; }, 2)) << id;
    }
}

TEST_F(Bestiary, AnArchersAimCallsTheLanternsInSightToFireWithIt) {
    // The run without an archer is the control: the lantern then comes within 10 units before it
    // winds up. With an archer aiming it must wind up from farther away, though it starts at the
    // same 15.
    for (const bool withArcher : {false, true}) {
        const auto lantern = Spawn(LANTERN, 15);
        if (withArcher) Spawn(ARCHER, -4);
        ASSERT_TRUE(game.WaitUntil([&] { return StateOf(*lantern) == "WindUp"; }, 8));
        EXPECT_EQ(Distance(lantern->Position(), Body().Position()) > 10, withArcher)
            << Distance(lantern->Position(), Body().Position());
        Destroy(lantern->Owner());
        game.Frames(1);
    }
}

TEST_F(Bestiary, AFlyerSteersUpAndDownWithinItsSpeedAndAWalkerDoesNot) {
    // With the trees off nothing else writes characterActions, so the movement set by hand stays
    // in force.
    const auto lantern = SpawnStill(LANTERN), effigy = SpawnStill(EFFIGY, -4);
    for (const auto& monster : {lantern, effigy}) monster->characterActions.movement = {0, 1};
    game.Wait(1);
    // Full upward input settles at the lantern's speed of 2.8, while the walker ignores the
    // vertical part altogether.
    EXPECT_NEAR(lantern->monsterActor->velocity.y, 2.8f, 0.05f);
    EXPECT_NEAR(effigy->monsterActor->velocity.y, 0, 0.05f);
    lantern->characterActions.movement = {};
    game.Wait(0.3f);
    EXPECT_EQ(lantern->monsterActor->velocity.y, 0);
}

TEST_F(Bestiary, AFlyerComesUpToThePlayerAndHoldsOffThere) {
    const auto crow = Spawn(CROW, 9);
    float nearest = INFINITY;
    // Samples the distance every 0.1 s and keeps the smallest, so even a brief pass through the
    // player would show as a value below 2.
    for (float time = 0; time < 8; time += 0.1f) {
        game.Wait(0.1f);
        nearest = std::fmin(nearest, Distance(crow->Position(), Body().Position()));
    }
    EXPECT_LT(nearest, 5);
    EXPECT_GT(nearest, 2) << "it flies through the player";
}

TEST_F(Bestiary, AnImpKilledWhileItsFuseBurnsDoesNotExplode) {
    const auto imp = Spawn(IMP, 2);
    ASSERT_TRUE(game.WaitUntil([&] { return StateOf(*imp) == "WindUp"; }, 3));
    Hit(*imp, 100);
    // Waits well past the moment at which the fuse would have gone off, so a blast that outlives
    // the imp is caught too.
    EXPECT_FALSE(game.WaitUntil(IsHurt, 2));
}

}  // namespace
}  // namespace cinnabar
