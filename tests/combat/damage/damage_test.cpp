/*
 * Checks how much damage an attack area does, whom it hurts and what else a hit brings. Area
 * builds a trigger box on the player with the attack component under test, and Dummy supplies a
 * monster with 1000 health that stands still. DamageOn or a detector then strikes, and the loss of
 * health is compared with exact numbers. The damage number is checked apart from that loss,
 * through the last event sent, because the two can differ.
 */
#include "combat/damage/continuous_detection.h"
#include "combat/fight_test.h"
#include "core/data/rows.h"
#include "core/framework/events.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

class Damage : public FightTest {
protected:
    /// An attack whose area covers the player and a monster two units away.
    template <class Attack = PlayerAttackEffectCtrlBase>
    static Ref<Attack> Area(const std::string& tag, const std::string& name = "Attack") {
        const auto object = GameObject::Create(name);
        object->SetTag(tag);
        object->SetPosition(Hero().PlayerPosition());
        const auto box = object->Add<BoxCollider>();
        box->size = {5, 1};
        box->trigger = true;
        box->FieldsChanged();
        const auto attack = object->Add<Attack>();
        attack->cd2d = box;
        return attack;
    }
    // Waits first, so that the invincibility left by an earlier hit has run out and this one
    // lands. The result is the health lost in this pass alone, so passes on one dummy can be
    // compared without resetting it.
    float Pass(PlayerAttackEffectCtrlBase& attack, Ref<MonsterCtrl> dummy) {
        game.Wait(0.2f);
        const float before = DamageTo(dummy);
        attack.DamageOn();
        return DamageTo(dummy) - before;
    }
    static std::tuple<float, bool> NumberShown() { return events::DamageNumPopUp.LastData(); }
};

// CritDamage 0.5 adds half: 18 becomes 27 for the two weapon tags, while 30, 10 and 6 stay as they
// are. The attack's atk is 6 throughout, so the tag alone makes the difference between the rows.
TEST_F(Damage, TheTagPicksTheFormulaAndOnlyWeaponsAndTalismansGainFromACriticalHit) {
    Equip(40002);
    Hero().AdditionalWeaponAttackPower = 1;
    Hero().CritDamage = 0.5f;
    const auto dummy = Dummy(2);
    for (const auto& [tag, plain, critical] : {std::tuple{"WeaponEffect", 18.f, 27.f},
                                               {"Weapon", 18, 27},
                                               {"Explosion", 30, 30},
                                               {"Item", 10, 10},
                                               {"", 6, 6}}) {
        const auto attack = Area(tag);
        attack->atk = 6;
        Hero().CritRate = 0;
        EXPECT_EQ(Pass(*attack, dummy), plain) << tag;
        Hero().CritRate = 1.1f;
        EXPECT_EQ(Pass(*attack, dummy), critical) << tag;
        // The number is marked critical for every tag, even where the damage did not grow.
        EXPECT_EQ(NumberShown(), std::tuple(critical, true));
    }
    // An attack power far below zero must end at no damage, not at a negative amount that would
    // heal the monster.
    Hero().AttackPower = -100;
    EXPECT_EQ(Pass(*Area("Weapon"), dummy), 0);
}

// Each row names an element, the one it beats and the one that resists it. Metal, for example,
// does 1.5 times its damage to Wood and half to Fire.
TEST_F(Damage, ElementsChangeTheDamageButNotTheNumber) {
    using enum SpiritAbilities;
    Hero().AdditionalSpellAttackPower = 2;
    Hero().AbilityDamage = 2;
    const auto dummy = Dummy(2);
    for (const auto& [word, element, weak, strong] : {std::tuple{"metal", Metal, Wood, Fire},
                                                      {"wood", Wood, Earth, Metal},
                                                      {"water", Water, Fire, Earth},
                                                      {"fire", Fire, Metal, Water},
                                                      {"earth", Earth, Water, Wood}}) {
        // The first spell of that element in the database; at() throws if there is none, so a gap
        // in the data fails the test.
        const Spells& spell =
            *DungeonManager::Instance()
                 ->database.Where<Spells>([word = word](const Spells& row) { return row.property == word; })
                 .at(0);
        Hero().abilitySystem[element] = 4;
        // Attack power 3, additional spell power 2, the spell's own atk, and element level 4 times
        // AbilityDamage 2. A spell with atk 5 would make 18: 27 on the weak element, 9 on the
        // strong one, and 18 as the number shown on both.
        const float atk = 3 + 2 + spell.atk + 4 * 2;
        // The object's name carries the spell's ID, the only link from this attack to the row
        // whose atk is expected in the damage.
        const auto attack = Area("SpellAttackEffect", "Flame" + std::to_string(spell.ID));
        for (const auto& [attribute, factor] :
             {std::pair{weak, 1.5f}, {strong, 0.5f}, {element, 1}, {Thunder, 1}}) {
            dummy->monsterAttribute = attribute;
            // Full health again for each attribute, so that many hits in a row cannot wear the
            // dummy out.
            dummy->healthSystem->Initialization(STURDY);
            EXPECT_EQ(Pass(*attack, dummy), atk * factor) << word << " on " << NameOf(attribute);
            EXPECT_EQ(NumberShown(), std::tuple(atk, false));
        }
    }
}

// The second DamageOn meets a monster that is still invincible, so SP ends at 4 and not at 8, and
// a single "10" is on the stage.
TEST_F(Damage, OnlyAHitThatLandsGivesSpAndANumber) {
    const auto dummy = Dummy(2);
    const auto attack = Area("Item");
    attack->spGet = 4;
    Hero().SetCurrentSP(0);
    attack->DamageOn();
    ASSERT_TRUE(dummy->isInvincible);
    attack->DamageOn();
    EXPECT_EQ(Hero().CurrentSP(), 4);

    const auto numbers = [] {
        return std::ranges::count_if(Stage().GetAllInChildren<TextRenderer>(), [](const auto& text) {
            // Numbers that have finished no longer count, even if their objects remain in the
            // stage.
            return text->IsRunning() && text->text == "10";
        });
    };
    EXPECT_EQ(numbers(), 1);
    game.Wait(1.5f);
    EXPECT_EQ(numbers(), 0);
}

// Each hit does 10. The interval gives none by 0.25 s and four in all by 2.25 s, which makes 40.
TEST_F(Damage, RepeatedPassesKeepTheirCount) {
    const auto dummy = Dummy(2);
    Area("Item")->DamageOnInterval(0.3f, 1);
    game.Wait(0.25f);
    EXPECT_EQ(DamageTo(dummy), 0);
    game.Wait(2);
    EXPECT_EQ(DamageTo(dummy), 40);

    const auto detector = Area<ContinuousPlayerAttackDetection>("Item");
    detector->StartDetecting();
    game.Wait(1.2f);
    detector->StopDetecting();
    game.Wait(1);
    // Three more hits of 10 from the detector. The second's wait after StopDetecting would push
    // the total past 70 if it went on striking.
    EXPECT_EQ(DamageTo(dummy), 70);
}

// The fixture makes the player invincible, which has to be lifted here or no heart could be lost.
// One heart in half a second also shows that the detector does not hurt the player on every frame.
TEST_F(Damage, TheMonstersSideHurtsThePlayerAndSparesMonsters) {
    Hero().absInvinvible = false;
    const auto dummy = Dummy(2);
    const float hearts = Hero().CurrentHP();
    Area<ContinuousMonsterAttackDetection>("")->StartDetecting();
    game.Wait(0.5f);
    EXPECT_EQ(Hero().CurrentHP(), hearts - 1);
    EXPECT_EQ(DamageTo(dummy), 0);
}

}  // namespace
}  // namespace cinnabar
