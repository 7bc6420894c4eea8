/*
 * Every row of the spell table becomes a parameter, and each talisman is cast the way a player
 * would, by its key or by a stroke. The fixture owns the talisman, Stand places and turns the
 * player, and Cast triggers it. Borrowable takes a snapshot of the state a spell may change for a
 * while; each test takes one before the cast and compares it with another after the spell has run
 * out, been eaten or lost its scene.
 */
#include "combat/recognizer/gesture.h"
#include "combat/spells/objects/spell_ctrl.h"
#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_normal_movement_state.h"
#include "core/ui/ui_base_panel.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/monsters/arena_test.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "support/table_rows.h"

namespace cinnabar {
namespace {

struct Talisman {
    int id;
    /// Of the monster that it must hurt, in front of where the cast begins.
    float distance;
    /// It only strikes along with the player's own attacks.
    bool needsAttacks = false;
};

/// Those that hurt elsewhere than their trigger type's own distance, or only along with attacks.
constexpr Talisman OWN_WAYS[]{
    {30002, -4}, {30003, 9}, {30004, -6}, {30005, 12, true},   {30006, 3.5f}, {30007, 4},
    {30008, -8}, {30011, 4}, {30012, -3}, {30014, -4},         {30015, 1.5f}, {30017, 5},
    {30089, -3}, {30023, 8}, {30024, 6},  {30025, 8},          {30031, -8},   {30032, -4, true},
    {30034, 3},  {30035, 6}, {30036, 6},  {30037, 4.5f, true}, {30038, -8},
};
// A trigger type that is not listed makes the lookup throw, so a new type needs an entry here.
const std::map<std::string, float> DISTANCE_BY_TRIGGER{
    {"Dash", 1.5f}, {"Jump", 2}, {"Attack", 9}, {"Skill", 4}};

/// Every row of the table, so that a new talisman is cast without a line of code.
std::vector<Talisman> Talismans() {
    std::vector<Talisman> talismans;
    for (const auto& row : TableRows("Spells")) {
        const int id = std::atoi(row.at("ID").c_str());
        // An entry of its own wins over the trigger type: 30002 gets -4, behind the player, while
        // 30021 has none and gets the 9 of "Attack".
        const auto own = std::ranges::find(OWN_WAYS, id, &Talisman::id);
        talismans.push_back(
            own != std::end(OWN_WAYS) ? *own : Talisman{id, DISTANCE_BY_TRIGGER.at(row.at("triggerType"))});
    }
    return talismans;
}

constexpr int JADE_PHOENIX = 30036;

/// Every talisman, cast by keys and strokes.
class TalismanTest : public ArenaTest, public testing::WithParamInterface<Talisman> {
protected:
    static constexpr float PLENTY = 5000;
    static constexpr float MIDDLE_OF_HALL = 17;
    // Tests wait this many seconds after a cast, so it must exceed the life of every talisman, or
    // its effects would be taken for leftovers.
    static constexpr float LONGEST_LIFE = 16;

    TalismanTest() : row(*FindRow<Spells>(GetParam().id)) {
        Hero().SetMaxSP(100);
        // Without reduction and recovery, the SP after a cast are exactly the maximum less the
        // price.
        Hero().SpellConsumeReduction = Hero().spiritPowerRecoverSpeed = 0;
        // A constructor cannot use ASSERT_TRUE, which returns from the function.
        EXPECT_TRUE(game.Command(fmt::format("AddSpell {}", row.ID)));
    }

    void Stand(float side) {
        // The key press turns the player but may also move him, so he is put in place only
        // afterwards. The wait lets him come to rest.
        game.Press(side > 0 ? "D" : "A");
        Body().Teleport({MIDDLE_OF_HALL, 3.1f});
        Hero().SetCurrentSP(Hero().MaxSP());
        game.Wait(1);
    }

    /// A stroke ends over `aim`.
    void Cast(Vec2 aim) {
        const std::map<std::string, std::string> keys{{"Dash", "K"}, {"Jump", "Space"}, {"Attack", "Q"}};
        // "Skill" has no key and goes on to the stroke below.
        if (keys.contains(row.triggerType)) return game.Press(keys.at(row.triggerType));

        constexpr float STROKE_PIXELS = 160;
        std::vector<Vec2> corners = Assets::Get<GesturePattern>(row.pattern)->gesture.lines.front().points;
        // The last corner is copied, because the loop below overwrites the points.
        const Vec2 last = corners.back(), end = GameHandler::Instance()->mainCamera->WorldToScreen(aim);
        // For the last corner the difference is zero, so it lands exactly on the aim, and the
        // others keep their shape around it at 160 pixels per unit.
        for (Vec2& corner : corners) corner = end + (corner - last) * STROKE_PIXELS;
        // Aimed at the floor, the stroke may begin where the stick or a button is.
        FindByName("InputDevice")->Require<UIBasePanel>()->Hide();
        game.Draw(corners);
        game.Frames(4);
    }

    /// All that a talisman may only borrow.
    static std::map<std::string, float> Borrowable() {
        const PlayerCtrl& player = *Hero().playerCtrl;
        const auto& vertical = player.normalMovementState->verticalMovementParameters;
        const InputManager& input = *InputManager::Instance();
        // Switches and counts are stored as numbers too, so that one map and one comparison serve
        // all of them.
        std::map<std::string, float> state{
            {"invincible", Hero().invincible},
            {"drawn", player.Owner().Require("PlayerAnim/Body")->Require<SpriteRenderer>()->Enabled()},
            {"gravity", vertical.useGravity},
            {"air jumps", vertical.availableNotGroundedJumps},
            {"dash speed", player.dashState->initialVelocity},
            {"dash time", player.dashState->duration},
            {"moving", input.PlayerMovementInput->Enabled()},
            {"dashing", input.PlayerDash->Enabled()},
            {"jumping", input.PlayerJump->Enabled()},
            {"pointer", Graphics::Get().cursorVisible},
            {"spell objects", Stage().GetAllInChildren<SpellCtrl>().size()},
            {"lights", CountNamed("Halo") + CountNamed("SpellBurst")},
        };
        for (const char* stat : {"AttackPower", "CritRate", "MoveSpeed", "DodgeRate", "maxHP", "currentHP"})
            state[stat] = Hero().Stat(stat);
        return state;
    }

    static int CountNamed(std::string_view name) {
        int count = 0;
        // Only the exact name counts, at any depth of the stage.
        Stage().Visit([&](GameObject& object) { count += object.Name() == name; });
        return count;
    }

    const Spells& row;
};

TEST_P(TalismanTest, PaysHurtsAndLeavesNothingBehind) {
    for (const float side : {1.f, -1.f}) {
        SCOPED_TRACE(side > 0 ? "facing right" : "facing left");
        Stand(side);
        // Multiplying by the side mirrors the distance: -4 stays behind the player when he faces
        // left, at +4.
        const auto monster = SpawnStill(EFFIGY, GetParam().distance * side);
        monster->healthSystem->Initialization(PLENTY);
        const auto before = Borrowable();
        // Read again for each side, so that a maximum raised on the first does not upset the
        // second.
        const float maxSP = Hero().MaxSP();

        Cast(monster->Position() + Vec2(0, 2));
        // One for this talisman and zero for the others: it raises both the maximum and the
        // current SP by a point, before its price is taken off.
        const float gift = row.ID == JADE_PHOENIX;
        EXPECT_EQ(Hero().MaxSP(), maxSP + gift);
        EXPECT_EQ(Hero().CurrentSP(), maxSP + gift - row.consumeSP);

        game.Wait(0.3f);
        // The loop runs only for talismans that need attacks. Three presses are required, as 30005
        // sends its wave with every third one.
        for (int press = 0; GetParam().needsAttacks && press < 3; ++press) game.Press("J");
        game.Wait(LONGEST_LIFE);
        EXPECT_LT(monster->healthSystem->CurrentHP(), PLENTY);

        // Some buffs last until the next dash, which must not cast again.
        Destroy(monster->Owner());
        Hero().SetCurrentSP(0);
        game.Press("K");
        game.Wait(1);
        // Stats that were raised and lowered again may differ by a rounding error, hence the small
        // tolerance.
        for (const auto& [name, value] : Borrowable()) EXPECT_NEAR(value, before.at(name), 1e-4f) << name;
    }
}

TEST_P(TalismanTest, LeavesNothingBehindWhenItIsEaten) {
    Stand(1);
    SpawnStill(GLUTTON, GetParam().distance)->SetLookingDirectionToPlayer();
    const auto before = Borrowable();
    // The aim is one unit short of the glutton, so that what is cast there comes within its reach.
    Cast(Body().Position() + Vec2(GetParam().distance - 1, 2));
    for (int press = 0; GetParam().needsAttacks && press < 6; ++press) {
        game.Wait(0.5f);
        game.Press("J");
    }
    game.Wait(LONGEST_LIFE);
    const auto after = Borrowable();
    // Only these are compared; health and the other stats may change in a fight with a live
    // monster.
    for (const char* name :
         {"invincible", "drawn", "gravity", "moving", "jumping", "pointer", "spell objects"})
        EXPECT_EQ(after.at(name), before.at(name)) << name;
}

TEST_P(TalismanTest, WithNoMonsterStaysInViewAndEndsWithTheRun) {
    Stand(1);
    const auto before = Borrowable();
    Cast(Hero().PlayerPosition() + Vec2(3, 2));
    game.Frames(2);
    const auto parts = Stage().GetAllInChildren<SpellCtrl>();
    // Without this check, the loop over the parts would pass if nothing had been cast.
    EXPECT_FALSE(parts.empty());
    for (const auto& part : parts)
        EXPECT_TRUE(GameHandler::Instance()->mainCamera->Visible().Contains(part->Position()))
            << part->Path();

    // The scene changes while the spell is still running, so it has no normal ending in which to
    // give back what it borrowed.
    game.Scene("Test0");
    game.Wait(2);
    const auto after = Borrowable();
    for (const char* name : {"invincible", "moving", "dashing", "jumping", "pointer", "spell objects"})
        EXPECT_EQ(after.at(name), before.at(name)) << name;
}

// The id becomes part of the test's name. Names must be unique, so the table may not hold an id
// twice.
INSTANTIATE_TEST_SUITE_P(All, TalismanTest, testing::ValuesIn(Talismans()),
                         [](const auto& info) { return std::to_string(info.param.id); });

using TalismanTableTest = GameTest;

TEST_F(TalismanTableTest, ListsOnlyRowsOfTheTable) {
    // Talismans() walks the table, so an entry whose id has no row would never be used, and
    // nothing else would tell.
    for (const Talisman& talisman : OWN_WAYS) EXPECT_TRUE(FindRow<Spells>(talisman.id)) << talisman.id;
}

}  // namespace
}  // namespace cinnabar
