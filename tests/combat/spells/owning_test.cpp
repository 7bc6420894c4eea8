/*
 * Talismans are followed on their way into a slot, out of it onto the floor, and into the frames,
 * page and stands that show them. Most tests give them with Own or let the handler drop them, then
 * look at what lies about, what the interface shows or what the handler holds. The random tests
 * count many rolls against the table, so they depend on how many rows of each quality and trigger
 * type it has.
 */
#include "combat/spells/spell_stands.h"
#include "combat/spells/spell_test.h"
#include "combat/spells/ui_spell_display_ctrl.h"
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/ui/ui_manager.h"
#include "dungeon/objects/interaction_hint.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/save_store.h"
#include "engine/ui/graphic.h"

#include <set>

namespace cinnabar {
namespace {

using namespace testing;

class Owning : public SpellTest {
protected:
    // Lying collects every object tagged "Spell", so the hall is cleared first of what a test did
    // not drop itself.
    Owning() { Destroy(FindByName("Talismans")); }

    std::vector<int> Lying() {
        // Two frames let drops and removals take effect before the count. Calling this therefore
        // moves the game on; keep the result if it is needed twice.
        game.Frames(2);
        std::vector<int> ids;
        for (const auto& offer : FindAllByTag("Spell")) ids.push_back(offer->Require<InteractionHint>()->id);
        return ids;
    }
    static Ref<GameObject> Frame(const std::string& slot) {
        return FindByName("Loadout")->Require(slot + "/Bg");
    }
};

TEST_F(Owning, APickUpFillsItsSlotAndAReplacedTalismanFallsOut) {
    Handler().InstantiateSpell(Hero().PlayerPosition(), STONE_SPIKES, {});
    game.Frames(5);
    EXPECT_FALSE(Handler().CheckHaveSpell(FULL_MOON));
    game.Press("E");
    EXPECT_TRUE(Handler().CheckHaveSpell(FULL_MOON));
    Own(STONE_SPIKES);
    EXPECT_THAT(Lying(), IsEmpty());

    // Both talismans use the jump slot, so the new one pushes the old one onto the floor, and from
    // then on the old one's stroke is unknown.
    Own(FULL_MOON);
    EXPECT_THAT(Lying(), ElementsAre(STONE_SPIKES));
    EXPECT_THAT(Handler().currentSpell, ElementsAre(FULL_MOON));
    EXPECT_EQ(Frame("Jump")->Require<Image>()->sprite, Assets::Get<Sprite>("spells/frames[orange]"));
    // The price matches the table exactly because the fixture has set the cost reduction to 0.
    EXPECT_EQ(CostOf("Space"), Row(FULL_MOON).consumeSP);
    Trace(Shape(STONE_SPIKES));
    EXPECT_EQ(Answer(), "?");

    Own(STONE_SPIKES);
    events::NewGame.Emit();
    EXPECT_TRUE(Handler().jumpSpell->IsNull());
    EXPECT_EQ(Frame("Jump")->Require<Image>()->color.a, 0);
    // The slots are emptied by a new game, but the collection is not. It lists a talisman once,
    // however often it was owned, in the order of first owning.
    EXPECT_THAT(GameHandler::Instance()->saveData.collections, ElementsAre(STONE_SPIKES, FULL_MOON));
    EXPECT_FALSE(game.Command("AddSpell 40001"));
    EXPECT_FALSE(game.Command("EquipSpell 7"));
}

TEST_F(Owning, OnlyTheDrawnTalismansFrameLifts) {
    Own(FIRE_TRAIL);
    Own(FIRE_CROW);
    Trace(Shape(FIRE_CROW));
    game.Wait(0.3f);
    EXPECT_GT(Frame("Attack")->LocalPosition().y, 110);
    // This frame never moves, so its place is compared exactly. The lifted one comes back by an
    // animation and is compared with float tolerance.
    EXPECT_EQ(Frame("Dash")->LocalPosition().y, 60);
    game.Wait(1.5f);
    EXPECT_FLOAT_EQ(Frame("Attack")->LocalPosition().y, 60);
}

TEST_F(Owning, ThePageDescribesTheClickedTalismanAndForgetsALostOne) {
    const auto page = Instantiate("ui/spells/page", {.parent = UIManager::Instance()->Owner()});
    game.Frames(1);
    page->Require<UISpellDisplayCtrl>()->Show();
    const auto line = [&](const std::string& name) {
        return page->Require("Details/" + name)->Require<Text>()->text;
    };
    // The page is already open and must follow each new talisman, ending with the last one owned.
    for (const int id : {FIRE_TRAIL, FIRE_CROW, BAMBOO_LEAVES}) Own(id);
    EXPECT_EQ(line("Title"), Row(BAMBOO_LEAVES).showName);
    game.Tap(page->Require("Cells/Second")->Position());
    // The later tap decides what is described, whatever the tap on the second cell did.
    game.Tap(page->Require("Cells/Third")->Position());
    EXPECT_EQ(line("Title"), Row(FIRE_CROW).showName);
    EXPECT_EQ(line("SP"), "消耗灵力：" + std::to_string(Row(FIRE_CROW).consumeSP));
    events::NewGame.Emit();
    EXPECT_EQ(line("Title"), "");
}

TEST_F(Owning, RandomDropsNeverRepeatAndEndWhenNothingIsLeft) {
    const Database& tables = DungeonManager::Instance()->database;
    const std::size_t orange =
        tables.Where<Spells>([](const Spells& spell) { return spell.quality == "orange"; }).size();
    // Ten requests must be enough to drop every orange talisman, so the table may hold at most
    // ten; requests beyond that drop nothing.
    for (int i = 0; i < 10; ++i) Handler().InstantiateRandomSpellWithQuality({20, 4}, {}, "orange");
    EXPECT_EQ(Lying().size(), orange);

    // So lucky that only the best quality is ever rolled, and none of it is left.
    Hero().Luck = 100;
    Handler().InstantiateRandomSpell({20, 4}, {});
    EXPECT_EQ(Lying().size(), orange);
    Hero().Luck = 0;
    // Fifty requests have to cover all remaining rows. A larger table needs a larger number here.
    for (int i = 0; i < 50; ++i) Handler().InstantiateRandomSpell({20, 4}, {});
    const std::vector<int> all = Lying();
    EXPECT_EQ(all.size(), tables.All<Spells>().size());
    // A set drops duplicates, so equal sizes mean that no id was dropped twice.
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), all.size());

    // The reset forgets what has been dropped but leaves it lying, so one more drop is possible
    // and adds one to the count.
    Handler().Initialization();
    Handler().InstantiateRandomSpell({20, 4}, {});
    EXPECT_EQ(Lying().size(), all.size() + 1);
}

TEST_F(Owning, TheRollFollowsLuckAndPrefersAnEmptySlot) {
    // These fill the dash, jump and skill slots, so only the attack slot is empty.
    for (const int id : {FIRE_TRAIL, STONE_SPIKES, WAR_DRUM}) Own(id);
    // Each row of shares adds up to 101, so 10100 rolls give 100 per share: a share of 41 means
    // about 4100 rolls. The tolerance of 1.5 is 150 rolls either way.
    constexpr int ROLLS = 10100;
    for (const auto& [luck, shares] :
         {std::pair{0, std::array{41, 25, 20, 10, 5}}, {10, {0, 0, 36, 40, 25}}}) {
        Hero().Luck = luck;
        std::map<std::string_view, int> counts;
        for (int i = 0; i < ROLLS; ++i) {
            const Spells& spell = *Handler().GetRandomSpell();
            ASSERT_EQ(spell.triggerType, "Attack");
            ++counts[spell.quality];
        }
        // The shares stand in the order of QUALITIES. A quality that was never rolled is counted
        // as 0 by the map's operator[].
        for (std::size_t i = 0; i < shares.size(); ++i)
            EXPECT_NEAR(counts[QUALITIES[i]] * 101.f / ROLLS, shares[i], 1.5) << QUALITIES[i];
    }

    // A drop is rolled again until it is new, so the empty slot is still preferred once a quality's talismans
    // for it have all been dropped; when all of them have, nothing more drops.
    Hero().Luck = 0;
    // Twenty tries must exceed the number of attack talismans, so that the last ones show that
    // nothing of another type drops instead.
    for (int i = 0; i < 20; ++i) Handler().InstantiateRandomSpell({20, 4}, {});
    const auto attacks = DungeonManager::Instance()->database.Where<Spells>(
        [](const Spells& spell) { return spell.canGet && spell.triggerType == "Attack"; });
    const std::vector<int> lying = Lying();
    EXPECT_EQ(lying.size(), attacks.size());
    for (const int id : lying) EXPECT_EQ(Row(id).triggerType, "Attack") << id;
}

TEST_F(Owning, StandsShowTheStoredCollectionOrElseWhatWasEverOwned) {
    Own(BAMBOO_LEAVES);
    std::vector<int> cards;
    events::ShowDetails.Listen(&Hero(), [&](const std::string&, int id) { cards.push_back(id); });
    const auto walkPastStands = [&] {
        Body().Teleport({3, 3.1f});
        const auto room = Instantiate("SpellCollectionRoom", {Vec2(5, 3)});
        game.Down("D");
        game.Wait(1.5f);
        game.Up("D");
        // The room is built anew on every walk, so the stands read the stored collection again.
        Destroy(room);
        std::vector<int> shown = std::move(cards);
        // A vector that was moved from has no guaranteed content, so it is emptied explicitly
        // before the next walk.
        cards.clear();
        return shown;
    };
    EXPECT_THAT(walkPastStands(), ElementsAre(BAMBOO_LEAVES));
    SaveStore::Get().SaveText("SpellCollection", R"({"spells": [{"ID": 30001}, {"ID": 30003}]})");
    // The owned 30002 no longer appears: a stored collection replaces the owned ones rather than
    // adding to them.
    EXPECT_THAT(walkPastStands(), ElementsAre(30001, 30003));
}

}  // namespace
}  // namespace cinnabar
