#include "core/player/ability_system.h"

#include "engine/base/random.h"

#include <algorithm>

namespace cinnabar {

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
