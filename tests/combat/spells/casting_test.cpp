/*
 * Presses the slot keys and draws shapes to check what a cast costs, how strong it is and when it
 * is refused. A test puts a talisman into its slot, may trace its shape to strengthen it, and then
 * presses the key, with the SP spent telling whether the cast took place. Skills have no key here:
 * tracing the shape is itself the cast. SP runs through all of it, so tests that cast repeatedly
 * set it anew before a press that must succeed.
 */
#include "combat/spells/objects/spell_ctrl.h"
#include "combat/spells/spell_test.h"
#include "core/framework/events.h"

namespace cinnabar {
namespace {

using Casting = SpellTest;
using testing::ElementsAre;

// One talisman for each slot that is cast by a button, with the key that casts it.
const std::pair<int, const char*> SLOT_KEYS[] = {{30001, "K"}, {30012, "Space"}, {30021, "Q"}};

TEST_F(Casting, DrawingStrengthensTheNextCastOnly) {
    for (const auto& [id, key] : SLOT_KEYS) {
        Own(id);
        const auto slot = Handler().SlotFor(Row(id).triggerType);
        std::vector<int> levels;
        // The level is one more than the drawings since the last cast, up to 3: two and three
        // drawings both give 3. A 0 after a 1 shows that the cast used the drawing up.
        for (const int drawings : {0, 1, 0, 2, 1, 3, 0}) {
            Hero().SetCurrentSP(Hero().MaxSP());
            // Puts the hero back and lets him settle, so that a dash or jump from the previous
            // round does not hinder this one.
            Body().Teleport({4, 3.1f});
            game.Wait(0.3f);
            for (int i = 0; i < drawings; ++i) Trace(Shape(id));
            EXPECT_EQ(CostOf(key), Row(id).consumeSP);
            levels.push_back(slot->StrengthTime());
        }
        EXPECT_THAT(levels, ElementsAre(1, 2, 1, 3, 2, 3, 1)) << key;
    }
    Trace(Shape(FIRE_CROW));
    // The crow was traced but not cast, and a new game must drop that strength too.
    events::NewGame.Emit();
    EXPECT_EQ(Handler().attackSpell->StrengthTime(), 1);
}

TEST_F(Casting, StrengthMultipliesTheTalismansOwnAttack) {
    Own(FIRE_CROW);
    const auto dummy = Dummy(5);
    dummy->monsterAttribute = SpiritAbilities::Mysterious;
    CostOf("Q");
    const float plain = DamageTo(dummy);
    ASSERT_GT(plain, 0);
    Trace(Shape(FIRE_CROW));
    Trace(Shape(FIRE_CROW));
    CostOf("Q");
    // The damage is a running total, so the first hit is subtracted. Two drawings make level 3,
    // which triples only the talisman's own attack: the plain hit already holds it once, and two
    // more are added.
    EXPECT_NEAR(DamageTo(dummy) - plain, plain + 2 * Row(FIRE_CROW).atk, 0.01f);
}

TEST_F(Casting, EveryCastNeedsMoreThanItsCostAndOnlyButtonsGetTheReduction) {
    Hero().SpellConsumeReduction = 2;
    for (const auto& [id, key] : SLOT_KEYS) {
        Own(id);
        const float cost = Row(id).consumeSP;
        Trace(Shape(id));
        // SP equal to the cost is not enough. The refused press must also leave the drawn strength
        // in place for the next one.
        Hero().SetCurrentSP(cost);
        EXPECT_EQ(CostOf(key), 0);
        EXPECT_TRUE(Handler().SlotFor(Row(id).triggerType)->IsStrength());
        Hero().SetCurrentSP(cost + 1);
        // Of the three keys only the attack button pays the reduced price, although all of them
        // needed more than the full cost.
        EXPECT_EQ(CostOf(key), id == FIRE_CROW ? cost - 2 : cost);
        Hero().SetCurrentSP(100);
    }
    Hero().SpellConsumeReduction = 50;
    EXPECT_EQ(CostOf("Q"), 0) << "a cast must never earn SP";
}

TEST_F(Casting, ASkillIsShownFromItsReducedCostOnButCastOnlyAboveItsFullCost) {
    Own(WAR_DRUM);
    Hero().SpellConsumeReduction = 5;
    const float cost = Row(WAR_DRUM).consumeSP;
    int rage = 0, triggers = 0;
    events::UpdateAngerStates.Listen(&Hero(), [&] { ++rage; });
    SpellRecognize::Instance()->OnTriggerSpell.Add(&Hero(), [&] { ++triggers; });
    // The counts run on from case to case. Five below the cost the skill is shown but nothing is
    // spent; only above the full cost is it cast, at the reduced price: cost + 1 - (cost - 5)
    // leaves 6.
    for (const auto& [sp, shown, left] :
         {std::tuple{cost - 6, 0, cost - 6}, {cost - 5, 1, cost - 5}, {cost, 2, cost}, {cost + 1, 3, 6}}) {
        Hero().SetCurrentSP(sp);
        Trace(Shape(WAR_DRUM));
        EXPECT_EQ(Answer().empty(), shown == 0);
        EXPECT_EQ(std::pair(rage, triggers), std::pair(shown, shown));
        EXPECT_EQ(Hero().CurrentSP(), left);
    }
}

TEST_F(Casting, TheFullMoonRestsForTwoSeconds) {
    Own(FULL_MOON);
    EXPECT_GT(CostOf("Space"), 0);
    // Waits for the landing, so that the refusal that follows comes from the rest and not from
    // being in the air.
    ASSERT_TRUE(game.WaitUntil([] { return Body().IsGrounded(); }, 0.7f));
    EXPECT_EQ(CostOf("Space"), 0);
    EXPECT_GT(CostOf("Space"), 0);
}

TEST_F(Casting, ACountedTalismanRepeatsUntilItsSlotIsReset) {
    // A copy, so the changes below leave the table's own row alone.
    Spells counted = Row(FIRE_CROW);
    counted.expireType = "Count";
    counted.expireCondition = 2.5f;
    counted.Buffs.emplace_back("ChangeSPMax", 5);
    // The moment, after the press, at which each copy first shows.
    const auto copiesWithin = [this](float seconds) {
        const float start = Time::Now();
        std::vector<std::pair<Ref<SpellCtrl>, float>> seen;
        // The condition never holds, so the wait runs its full time and serves to look at the
        // stage over and over.
        game.WaitUntil(
            [&] {
                for (const auto& copy : Stage().GetAllInChildren<SpellCtrl>()) {
                    // A copy stays on the stage for a while, so it is noted only the first time it
                    // is seen.
                    if (!std::ranges::count(seen, copy, &decltype(seen)::value_type::first))
                        seen.emplace_back(copy, Time::Now() - start);
                }
                return false;
            },
            seconds);
        std::vector<float> moments;
        for (const auto& [copy, moment] : seen) moments.push_back(moment);
        return moments;
    };
    Handler().EquipSpell(counted);
    game.Press("Q");
    const auto moments = copiesWithin(7);
    ASSERT_EQ(moments.size(), 3u);
    // A count of 2.5 is rounded up to three copies, 1.5 seconds apart: at 0, 1.5 and 3 seconds
    // after the first.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(moments[i] - moments[0], 1.5f * i, 0.05f);
    game.Press("Q");
    Handler().attackSpell->ResetSpellUser();
    // Four seconds would have been enough for the other two copies, so the reset cancelled them.
    // The slot is left empty, and pressing its key costs nothing.
    EXPECT_EQ(copiesWithin(4).size(), 1u);
    EXPECT_EQ(CostOf("Q"), 0);

    // None to make, but the cast is still paid for and still gives its buffs.
    counted.expireCondition = 0;
    Handler().EquipSpell(counted);
    const float most = Hero().MaxSP();
    Hero().SetCurrentSP(most);
    game.Press("Q");
    game.Frames(2);
    EXPECT_EQ(Hero().MaxSP(), most + 5);
    EXPECT_EQ(Hero().CurrentSP(), most + 5 - counted.consumeSP) << "a raised limit fills up as well";
    EXPECT_TRUE(copiesWithin(2).empty());
}

TEST_F(Casting, NothingIsCastWhilePausedOrDead) {
    Own(FIRE_CROW);
    Own(WAR_DRUM);
    Time::SetScale(0);
    EXPECT_EQ(CostOf("Q"), 0);
    // Time has to run again before the second half, so that death alone explains why the drum is
    // not cast.
    Time::SetScale(1);
    Hero().SetCurrentHP(0);
    Trace(Shape(WAR_DRUM));
    EXPECT_EQ(Hero().CurrentSP(), Hero().MaxSP());
}

}  // namespace
}  // namespace cinnabar
