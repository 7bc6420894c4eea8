#include "combat/spells/spell_handler.h"
#include "combat/spells/spell_pick_up.h"
#include "combat/spells/spell_user.h"
#include "core/framework/extensions.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/template.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// The highest roll out of 100 that gives each quality but the best, and how far a point of luck lowers it.
struct QualityBound {
    float roll, perLuck;
};
constexpr std::array<QualityBound, QUALITIES.size() - 1> QUALITY_BOUNDS{{{40, 6}, {65, 7}, {85, 5}, {95, 2}}};

int RollQuality(float luck) {
    const int roll = Random().Between(0, 100);
    const auto reached = [&](QualityBound bound) { return roll <= bound.roll - bound.perLuck * luck; };
    return std::ranges::find_if(QUALITY_BOUNDS, reached) - QUALITY_BOUNDS.begin();
}

std::vector<const Spells*> Droppable(std::string_view quality, const std::vector<const Spells*>& excluded) {
    return DungeonManager::Instance()->database.Where<Spells>([&](const Spells& spell) {
        return spell.canGet && spell.quality.find(quality) != std::string::npos &&
               std::ranges::count(excluded, &spell) == 0;
    });
}

}  // namespace

void SpellHandler::InstantiateRandomSpell(Vec2 targetPos, Ref<GameObject> parent) {
    DropOnce(RollSpell(instantiatedSpells), targetPos, parent);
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

std::string_view SpellHandler::GetTypeSpell() const {
    std::vector<std::string_view> open;
    for (const auto& slot : {dashSpell, jumpSpell, skillSpell, attackSpell}) {
        if (slot->IsNull()) open.push_back(slot->spellType);
    }
    return open.empty() ? PickRandom(TRIGGER_TYPES) : PickRandom(open);
}

const Spells* SpellHandler::PickSpell(std::string_view level, const Rows& excluded) const {
    const Rows rows = Droppable(level, excluded);
    if (rows.empty()) return nullptr;
    Rows preferred = rows;
    std::erase_if(preferred,
                  [type = GetTypeSpell()](const Spells* spell) { return spell->triggerType != type; });
    return PickRandom(preferred.empty() ? rows : preferred);
}

const Spells* SpellHandler::RollSpell(const Rows& excluded) const {
    const int rolled = RollQuality(PlayerManager::Instance()->Luck);
    // A quality that has run out gives way to the nearest one, the lower first.
    for (int step = 0; step < std::ssize(QUALITIES); ++step) {
        for (const int quality : {rolled - step, rolled + step}) {
            if (quality < 0 || quality >= std::ssize(QUALITIES)) continue;
            if (const Spells* spell = PickSpell(QUALITIES[quality], excluded)) return spell;
        }
    }
    return nullptr;
}

void SpellHandler::DropOnce(const Spells* spell, Vec2 targetPos, Ref<GameObject> parent) {
    if (!spell) return;
    instantiatedSpells.push_back(spell);
    InstantiateSpell(targetPos, spell->ID, parent);
}

}  // namespace cinnabar
