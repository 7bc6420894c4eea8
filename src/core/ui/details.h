#pragma once

#include <optional>
#include <string>

namespace cinnabar {

/// What the cards and the library say about a row of the tables. A line that does not apply is empty, also
/// the type and trigger of a talisman with an unknown trigger: a card keeps no lines of what it showed
/// before.
struct Details {
    /// For an "Item", a "DropItem", a "Weapon" or a "Spell"; nothing for any other type.
    static std::optional<Details> Of(std::string_view type, int id);

    std::string icon{}, name{}, description{};
    std::string atk{}, sp{}, speed{};
    std::string spellType{}, trigger{};
};

}  // namespace cinnabar
