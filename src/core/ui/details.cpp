/*
 * Turns a table row into the finished lines of text that a card shows. `Details::Of` picks the
 * table by type name; each kind starts from `Basics` and adds the lines that only it has.
 */
#include "core/ui/details.h"

#include "dungeon/level/dungeon_manager.h"

#include <fmt/core.h>

namespace cinnabar {
namespace {

struct TriggerLines {
    std::string_view triggerType, spellType, trigger;
};

constexpr std::array<TriggerLines, 4> TRIGGER_LINES{{
    {"Dash", "符咒类型：冲刺", "释放方式：点击冲刺"},
    {"Jump", "符咒类型：跳跃", "释放方式：点击跳跃"},
    {"Attack", "符咒类型：技能", "释放方式：点击符咒图标"},
    {"Skill", "符咒类型：符咒", "释放方式：画出符咒中的图案"},
}};

template <class Row>
Details Basics(const Row& row) {
    // Filled by position, so `icon`, `name` and `description` must stay the first three members of
    // `Details`, in that order.
    return {row.icon, row.showName, row.describe};
}

Details OfWeapon(const Weapons& weapon) {
    Details details = Basics(weapon);
    details.atk = fmt::format("攻击力：{}", weapon.atk);
    details.sp = fmt::format("攻击速度：{:g}", weapon.atkSpeed);
    // A bonus takes the second line and pushes the attack speed to the third. With `atkSpeed` 1.5
    // and `maxSP` 20, `sp` tells the 20 and `speed` the 1.5; without a bonus, `sp` tells the 1.5
    // and `speed` stays empty.
    if (const float maxSP = weapon.effectsOnPlayer.At("maxSP"); maxSP > 0) {
        details.speed = details.sp;
        details.sp = fmt::format("灵力上限：{:g}", maxSP);
    }
    return details;
}

Details OfSpell(const Spells& spell) {
    Details details = Basics(spell);
    details.atk = fmt::format("攻击力：{}", spell.atk);
    details.sp = fmt::format("消耗灵力：{}", spell.consumeSP);
    for (const TriggerLines& lines : TRIGGER_LINES) {
        if (lines.triggerType != spell.triggerType) continue;
        details.spellType = lines.spellType;
        details.trigger = lines.trigger;
    }
    return details;
}

}  // namespace

std::optional<Details> Details::Of(std::string_view type, int id) {
    if (type == "Item") return Basics(RequireRow<Items>(id));
    if (type == "DropItem") return Basics(RequireRow<DropItems>(id));
    if (type == "Weapon") return OfWeapon(RequireRow<Weapons>(id));
    if (type == "Spell") return OfSpell(RequireRow<Spells>(id));
    return {};
}

}  // namespace cinnabar
