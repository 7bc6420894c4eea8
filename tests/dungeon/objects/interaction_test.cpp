/*
 * Checks that the lit mark, the on-screen button and the E key agree on what the player would
 * interact with. The first part sets up several things with overlapping areas and compares the
 * game's choice with one worked out here from the colliders. The second moves the player towards a
 * talisman and compares its glow with what a press really does.
 */
#include "combat/spells/spell_handler.h"
#include "core/framework/events.h"
#include "core/ui/ui_manager.h"
#include "dungeon/loot_test.h"
#include "dungeon/objects/chest.h"
#include "engine/dialogue/dialogue.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

#include <cmath>

namespace cinnabar {
namespace {

/// What a boss leaves behind: the way out between the old woman and a chest, their areas overlapping.
class Interaction : public LootTest {
protected:
    Interaction() {
        start = Body().Position();
        Place("extends: LevelExit");
        Place("extends: BossVisitor", {-2.2f, 0});
        Place("{extends: ChestSpawner, LevelFields: {Integer: 1}}", {2, 0});
        chest = Stage().GetInChildren<ChestCtrl>()->Owner();
        // Sent after all three are placed, so that each of them can react to it; the wait then
        // gives them time to appear.
        events::BossDead.Emit();
        game.Wait(0.6f);
    }

    static std::vector<Ref<InteractionHint>> Lit() {
        std::vector<Ref<InteractionHint>> lit;
        for (const auto& hint : Stage().GetAllInChildren<InteractionHint>()) {
            // A hint may have no mark at all, so the reference is tested before its state.
            if (hint->hintObject && hint->hintObject->IsActive()) lit.push_back(hint);
        }
        return lit;
    }
    /// The hint whose trigger holds the player and whose middle lies nearest to her side.
    static Ref<InteractionHint> NearestInReach() {
        const Rect body = Body().Require<Collider>()->Bounds();
        Ref<InteractionHint> nearest;
        float best = INFINITY;
        for (const auto& hint : Stage().GetAllInChildren<InteractionHint>()) {
            const Ref<Collider> area = hint->Get<Collider>();
            if (!hint->IsRunning() || !area || !area->IsRunning() || !area->Bounds().Overlaps(body)) continue;
            const float distance = std::abs(area->Bounds().Centre().x - body.Centre().x);
            if (distance < best) std::tie(nearest, best) = std::pair(hint, distance);
        }
        return nearest;
    }
    static bool ButtonShown() {
        return UIManager::Instance()->Owner().Require("InputDevice/Buttons/Interact")->IsActive();
    }

    void StandAt(float x) {
        // Set down slightly above the floor; the four frames let her land and the triggers notice
        // her.
        Body().Teleport(start + Vec2(x, 0.1f));
        game.Frames(4);
    }

    Vec2 start;
    Ref<GameObject> chest;
};

TEST_F(Interaction, TheMarkTheButtonAndEMeanTheNearestThingInReach) {
    int shown = 0;
    // Steps of 0.25 are exact in binary, so the walk really includes x = 4 and covers 33 places.
    for (float x = -4; x <= 4; x += 0.25f) {
        StandAt(x);
        const auto lit = Lit();
        const auto nearest = NearestInReach();
        ASSERT_LE(lit.size(), 1) << "at " << x;
        EXPECT_EQ(lit.empty() ? nullptr : lit[0].Get(), nearest.Get()) << "at " << x;
        EXPECT_EQ(ButtonShown(), nearest.Get() != nullptr) << "at " << x;
        shown += nearest.Get() != nullptr;
    }
    // Were nothing ever in reach, the comparisons above would all hold trivially.
    EXPECT_GT(shown, 20);

    // Each where its area reaches into the exit's.
    StandAt(1.1f);
    // Measured from where they were placed, the chest is 0.9 away and the exit 1.1, so E must open
    // the chest although the exit is in reach too. On the other side the old woman is at 1.0 and
    // the exit at 1.2.
    ASSERT_EQ(NearestInReach()->Owner().Name(), chest->Name());
    game.Press("E");
    game.Frames(2);
    EXPECT_FALSE(chest->Get<ChestCtrl>());
    StandAt(-1.2f);
    ASSERT_EQ(NearestInReach()->Owner().Name(), "Granny");
    game.Press("E");
    EXPECT_EQ(Dialogue::Get().CurrentPage().speaker, "孟婆");
    game.Wait(1);
    // Taking the exit by mistake would have changed the scene by now.
    EXPECT_EQ(Scenes::Get().Active(), "Test0");
}

using PickingUp = LootTest;

TEST_F(PickingUp, ATalismanGlowsOnlyWhereOnePressTakesIt) {
    // The hall's own talismans would answer the press.
    Destroy(FindByName("Talismans"));
    SpellHandler& spells = *SpellHandler::Instance();
    const Vec2 start = Body().Position();
    spells.InstantiateSpell(start + Vec2(4, 1), 30002, {});
    game.Wait(0.5f);
    const auto offers = FindAllByTag("Spell");
    // Other talismans may be on offer, so this one is picked out by its id.
    const auto offer = std::ranges::find(
        offers, 30002, [](const auto& each) { return each->template Require<InteractionHint>()->id; });
    ASSERT_NE(offer, offers.end());
    const Ref<GameObject> glow = (*offer)->Require<InteractionHint>()->hintObject;
    for (float x = 0; x < 4 && !spells.CheckHaveSpell(30002); x += 0.2f) {
        Body().Teleport(start + Vec2(x, 0.1f));
        game.Frames(4);
        // Read before the press, which may take the talisman away together with its glow.
        const bool lit = glow->IsActive();
        game.Press("E");
        EXPECT_EQ(spells.CheckHaveSpell(30002), lit) << "at " << x;
    }
    // Rules out a walk on which the talisman neither glowed nor was taken, which would satisfy the
    // loop.
    EXPECT_TRUE(spells.CheckHaveSpell(30002));
}

}  // namespace
}  // namespace cinnabar
