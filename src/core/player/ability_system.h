#pragma once

#include <array>
#include <string_view>

namespace cinnabar {

enum class SpiritAbilities { Metal, Wood, Water, Fire, Earth, Wind, Thunder, Mysterious };
constexpr auto NamesOf(SpiritAbilities) {
    return std::array{"Metal", "Wood", "Water", "Fire", "Earth", "Wind", "Thunder", "Mysterious"};
}

/// The words of a talisman's `property`, the first five in the order of the enum.
inline constexpr std::array<std::string_view, 6> ELEMENT_WORDS{"metal", "wood",  "water",
                                                               "fire",  "earth", "mysterious"};
/// The element that a talisman's `property` names; any other word is mysterious.
SpiritAbilities ElementOf(std::string_view property);

/// The player's affinity with each element, rolled afresh for every run.
class AbilitySystem {
public:
    /// The elements that can be raised; a point that falls on wind or thunder is lost.
    static constexpr std::array TRAINED{SpiritAbilities::Fire,       SpiritAbilities::Earth,
                                        SpiritAbilities::Wood,       SpiritAbilities::Metal,
                                        SpiritAbilities::Mysterious, SpiritAbilities::Water};

    float& operator[](SpiritAbilities element) { return abilities[static_cast<int>(element)]; }
    float operator[](SpiritAbilities element) const { return abilities[static_cast<int>(element)]; }

    void ResetAbility();
    void AllotBaseRangeAbility(int totalAbilityPoints);

private:
    std::array<float, NamesOf(SpiritAbilities{}).size()> abilities{};
};

}  // namespace cinnabar
