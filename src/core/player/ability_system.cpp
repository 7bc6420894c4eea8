/*
 * Finds the ability that a property word names, and clears or randomly raises the trained
 * abilities.
 */
#include "core/player/ability_system.h"

#include "engine/base/random.h"

#include <algorithm>

namespace cinnabar {

SpiritAbilities ElementOf(std::string_view property) {
    const auto found = std::ranges::find(ELEMENT_WORDS, property);
    if (found == ELEMENT_WORDS.end()) return SpiritAbilities::Mysterious;
    if (*found == "mysterious") return SpiritAbilities::Mysterious;
    // The word's index becomes the enum value, so both must keep the same order.
    return static_cast<SpiritAbilities>(found - ELEMENT_WORDS.begin());
}

void AbilitySystem::ResetAbility() {
    for (const SpiritAbilities element : TRAINED) (*this)[element] = 0;
}

void AbilitySystem::AllotBaseRangeAbility(int totalAbilityPoints) {
    for (int point = 0; point < totalAbilityPoints; ++point) {
        const auto element = static_cast<SpiritAbilities>(Random().Below(abilities.size()));
        // A point that falls on an untrained ability is lost, not drawn again, so fewer than
        // `totalAbilityPoints` may be added.
        if (std::ranges::count(TRAINED, element) > 0) ++(*this)[element];
    }
}

}  // namespace cinnabar
