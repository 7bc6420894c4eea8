#include "core/player/ability_system.h"

#include "engine/base/random.h"

#include <algorithm>

namespace cinnabar {

SpiritAbilities ElementOf(std::string_view property) {
    // In the order of the enum.
    constexpr std::array<std::string_view, 5> WORDS{"metal", "wood", "water", "fire", "earth"};
    const auto found = std::ranges::find(WORDS, property);
    return found == WORDS.end() ? SpiritAbilities::Mysterious
                                : static_cast<SpiritAbilities>(found - WORDS.begin());
}

void AbilitySystem::ResetAbility() {
    for (const SpiritAbilities element : TRAINED) (*this)[element] = 0;
}

void AbilitySystem::AllotBaseRangeAbility(int totalAbilityPoints) {
    for (int point = 0; point < totalAbilityPoints; ++point) {
        const auto element = static_cast<SpiritAbilities>(Random().Below(abilities.size()));
        if (std::ranges::count(TRAINED, element) > 0) ++(*this)[element];
    }
}

}  // namespace cinnabar
