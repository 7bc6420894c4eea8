#pragma once

#include "combat/fight_test.h"
#include "combat/recognizer/recognizer.h"
#include "combat/spells/spell_handler.h"
#include "combat/spells/spell_recognize.h"
#include "combat/spells/spell_user.h"
#include "dungeon/level/dungeon_manager.h"

namespace cinnabar {

/// The training hall, with a player who pays every talisman's full cost.
class SpellTest : public FightTest {
protected:
    static constexpr int FIRE_TRAIL = 30001, BAMBOO_LEAVES = 30002, STONE_SPIKES = 30012, LOTUS_STEP = 30013,
                         FULL_MOON = 30089, FIRE_CROW = 30021, WAR_DRUM = 30032;

    SpellTest() { Hero().SpellConsumeReduction = 0; }

    static SpellHandler& Handler() { return *SpellHandler::Instance(); }
    static const Spells& Row(int id) { return RequireRow<Spells>(id); }
    static const std::string& Answer() { return SpellRecognize::Instance()->ShownText(); }
    void Own(int id) { ASSERT_TRUE(game.Command("AddSpell " + std::to_string(id))); }
    /// The corners of a talisman's pattern on the screen.
    static std::vector<Vec2> Shape(int id, float size = 160) {
        std::vector<Vec2> corners = Assets::Get<GesturePattern>(Row(id).pattern)->gesture.lines.at(0).points;
        for (Vec2& corner : corners) corner = Vec2(980, 300) + corner * size;
        return corners;
    }
    /// The frame in which the finger lifts and one more, which is all that an answer may take.
    void Trace(const std::vector<Vec2>& corners) {
        game.Draw(corners);
        game.Frames(1);
    }
    /// The SP that pressing a key takes; afterwards the player has landed and can dash again.
    float CostOf(const std::string& key) {
        const float before = Hero().CurrentSP();
        game.Press(key);
        const float cost = before - Hero().CurrentSP();
        game.Wait(1.2f);
        return cost;
    }
};

}  // namespace cinnabar
