/*
 * Checks the talisman table in one pass and logs what it finds without stopping. Each row has its
 * buff names compared with those SpellHandler offers, then its pattern looked up and matched
 * against the patterns of earlier rows.
 */
#include "combat/spells/spell_check.h"

#include "combat/recognizer/pattern_search.h"
#include "combat/spells/spell_handler.h"
#include "core/data/rows.h"
#include "engine/base/log.h"
#include "engine/scene/content_check.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// Well below the drawing area's `scoreToAccept`, since no hand draws the ideal shape.
constexpr float MOST_ALIKE = 0.65f;

void Report(const Spells& spell, const std::string& problem) {
    Log::Error("tables/Spells.csv: {}: {}", spell.ID, problem);
}

void CheckBuffs(const Spells& spell) {
    const auto known = SpellHandler::BuffNames();
    for (const auto& [name, value] : spell.Buffs) {
        ContentCheck::Used(name);
        if (std::ranges::count(known, name) == 0) Report(spell, fmt::format("there is no buff '{}'", name));
    }
}

}  // namespace

void CheckSpells(std::span<const Spells> spells) {
    for (const std::string_view name : SpellHandler::BuffNames()) ContentCheck::Offered(name);
    std::vector<std::pair<const Spells*, Asset<GesturePattern>>> earlier;
    for (const Spells& spell : spells) {
        CheckBuffs(spell);
        if (!Assets::Exists<GesturePattern>(spell.pattern)) {
            Report(spell, fmt::format("there is no pattern '{}'", spell.pattern));
            // A row without a pattern is not added to `earlier`, so later rows are not compared
            // with it.
            continue;
        }
        const auto pattern = Assets::Get<GesturePattern>(spell.pattern);
        if (pattern->id != std::to_string(spell.ID)) Report(spell, "its pattern has the id " + pattern->id);
        // Comparing with earlier rows alone tests each pair once, the later pattern as the drawing
        // and the earlier as the template.
        for (const auto& [other, otherPattern] : earlier) {
            // Talismans of the same trigger type are taken as never owned together, so their
            // patterns may be alike.
            if (other->triggerType == spell.triggerType) continue;
            const RecognitionResult result = PatternSearch{{otherPattern}}.Recognize(pattern->gesture, true);
            // A similarity of exactly 0.65 still passes.
            if (result.gesture && result.score.Similarity() > MOST_ALIKE) {
                Report(spell,
                       fmt::format("its pattern scores {:.2f} against that of {}; the most allowed is {}",
                                   result.score.Similarity(), other->ID, MOST_ALIKE));
            }
        }
        earlier.emplace_back(&spell, pattern);
    }
}

}  // namespace cinnabar
