/*
 * Picks talismans from the dungeon's table and puts them into the level as pick-ups. A random drop
 * rolls a quality, shifted by luck, then a trigger type that the slots lack, and picks among the
 * matching rows. Random drops pass through DropOnce, whose list keeps a run free of repeats until
 * Initialization clears it. InstantiateSpell, called directly, neither reads nor extends that
 * list.
 */
#include "combat/spells/spell_handler.h"
#include "combat/spells/spell_pick_up.h"
#include "combat/spells/spell_user.h"
#include "core/framework/extensions.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/template.h"

#include <algorithm>
#include <optional>

namespace cinnabar {
namespace {

/// The highest roll out of 100 that gives each quality but the best, and how far a point of luck lowers it.
struct QualityBound {
    float roll, perLuck;
};
// The first bound that fits is taken, so they must rise. Without luck, a roll of 40 gives the
// first quality, 41 the second and 96 the best. With 5 luck the bounds sink to 10, 30, 60 and 85,
// so 86 is enough for the best.
constexpr std::array<QualityBound, QUALITIES.size() - 1> QUALITY_BOUNDS{{{40, 6}, {65, 7}, {85, 5}, {95, 2}}};
constexpr int HIGHEST_ROLL = 100;

std::vector<const Spells*> Droppable(std::string_view quality, const std::vector<const Spells*>& excluded) {
    return DungeonManager::Instance()->database.Where<Spells>([&](const Spells& spell) {
        return spell.canGet && spell.quality.find(quality) != std::string::npos &&
               std::ranges::count(excluded, &spell) == 0;
    });
}

/// What a roll stands for. A quality that the table has no talisman of gives way to the nearest one, the
/// lower first; empty when the table has none at all.
std::optional<std::string_view> QualityOf(int roll, float luck) {
    const auto reached = [&](QualityBound bound) { return roll <= bound.roll - bound.perLuck * luck; };
    // When no bound is reached, the search ends at the array's size, which is the index of the
    // best quality.
    const int rolled = std::ranges::find_if(QUALITY_BOUNDS, reached) - QUALITY_BOUNDS.begin();
    for (int step = 0; step < std::ssize(QUALITIES); ++step) {
        // From index 2 the order is 2, 1, 3, 0, 4; the range test drops neighbours beyond either
        // end.
        for (const int quality : {rolled - step, rolled + step}) {
            if (quality >= 0 && quality < std::ssize(QUALITIES) && !Droppable(QUALITIES[quality], {}).empty())
                return QUALITIES[quality];
        }
    }
    return {};
}

}  // namespace

void SpellHandler::InstantiateRandomSpell(Vec2 targetPos, Ref<GameObject> parent) {
    // Guarantees that the loop below can end: once everything within reach had been dropped, it
    // would roll for ever.
    if (!CanRollNew()) return;
    // Each try rolls quality and type anew, so that what is left keeps the odds that it had.
    const Spells* spell = nullptr;
    do {
        spell = GetRandomSpell();
    } while (std::ranges::count(instantiatedSpells, spell) > 0);
    DropOnce(spell, targetPos, parent);
}

void SpellHandler::InstantiateRandomSpellWithQuality(Vec2 targetPos, Ref<GameObject> parent,
                                                     const std::string& quality) {
    const Rows rows = Droppable(quality, instantiatedSpells);
    DropOnce(rows.empty() ? nullptr : PickRandom(rows), targetPos, parent);
}

void SpellHandler::InstantiateSpell(Vec2 targetPos, int id, Ref<GameObject> parent) {
    InstantiateAsync("SpellTemplate", {.position = targetPos, .parent = parent}, *this,
                     [id](GameObject& pickUp) { pickUp.Require<SpellPickUp>()->Offer(id); });
}

std::vector<std::string_view> SpellHandler::WantedTypes() const {
    std::vector<std::string_view> open;
    for (const auto& slot : {dashSpell, jumpSpell, skillSpell, attackSpell}) {
        if (slot->IsNull()) open.push_back(slot->spellType);
    }
    return open.empty() ? std::vector<std::string_view>(TRIGGER_TYPES.begin(), TRIGGER_TYPES.end()) : open;
}

SpellHandler::Rows SpellHandler::Candidates(std::string_view level, std::string_view type) {
    // Talismans already dropped stay in, so the odds do not shift during a run. The type is only a
    // preference: when the quality has none of it, the whole quality is used.
    const Rows rows = Droppable(level, {});
    Rows preferred = rows;
    std::erase_if(preferred, [type](const Spells* spell) { return spell->triggerType != type; });
    return preferred.empty() ? rows : preferred;
}

const Spells* SpellHandler::GetRandomSpell() const {
    const auto quality = QualityOf(Random().Between(0, HIGHEST_ROLL), PlayerManager::Instance()->Luck);
    return quality ? PickRandom(Candidates(*quality, PickRandom(WantedTypes()))) : nullptr;
}

bool SpellHandler::CanRollNew() const {
    const float luck = PlayerManager::Instance()->Luck;
    std::vector<std::string_view> qualities;
    // Walks the rolls and not the qualities, because luck can put a quality out of reach: at 7
    // luck the first bound is -2, which no roll meets.
    for (int roll = 0; roll <= HIGHEST_ROLL; ++roll) {
        const auto quality = QualityOf(roll, luck);
        if (quality && std::ranges::count(qualities, *quality) == 0) qualities.push_back(*quality);
    }
    for (const std::string_view quality : qualities) {
        for (const std::string_view type : WantedTypes()) {
            for (const Spells* spell : Candidates(quality, type)) {
                if (std::ranges::count(instantiatedSpells, spell) == 0) return true;
            }
        }
    }
    return false;
}

void SpellHandler::DropOnce(const Spells* spell, Vec2 targetPos, Ref<GameObject> parent) {
    if (!spell) return;
    // Noted before the pick-up exists, as that is created asynchronously and another drop may be
    // chosen meanwhile.
    instantiatedSpells.push_back(spell);
    InstantiateSpell(targetPos, spell->ID, parent);
}

}  // namespace cinnabar
