/*
 * Fills two explanatory boxes of the pause menu, one for the player's stats and one for the weapon
 * in hand. Start finds the stat labels and subscribes to events, and each event then reads the
 * current values afresh from the managers or from the event's last data. Both pages write to their
 * box through DetailBox::Display, which the stats page also reaches when a stat is picked.
 */
#include "core/ui/player_pages.h"

#include "combat/weapons/weapon_manager.h"
#include "core/framework/events.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

#include <fmt/core.h>

namespace cinnabar {
namespace {

/// Halves go up: formatting alone would show the speeds 5.5 and 6.5 both as 6.
std::string Rounded(float value, int decimals) {
    // Scaling moves the last wanted digit into the units before rounding: 0.25 at one decimal
    // becomes 2.5, then 3, and shows as 0.3.
    const float scale = std::pow(10.f, decimals);
    return fmt::format("{:.{}f}", std::lround(value * scale) / scale, decimals);
}

}  // namespace

void DetailBox::Describe(Type<DetailBox>& type) {
    type.Field("displayIcon", &DetailBox::displayIcon)
        .Field("displayTitle", &DetailBox::displayTitle)
        .Field("displayDescription", &DetailBox::displayDescription);
}

void DetailBox::Display(const Asset<Sprite>& icon, const std::string& title, const std::string& description) {
    displayIcon->sprite = icon;
    // With no sprite the image is switched off; the next call with an icon switches it on again.
    displayIcon->SetEnabled(icon != nullptr);
    displayTitle->text = title;
    displayDescription->text = description;
}

void UIPlayerInfo::Describe(Type<UIPlayerInfo>& type) {
    type.Base<DetailBox>()
        .Field("propertiesDict", &UIPlayerInfo::propertiesDict, "PlayerProperties")
        .Method("DisplayPropertyDetails", &UIPlayerInfo::DisplayPropertyDetails);
}

void UIPlayerInfo::Start() {
    const auto valueOf = [this](const std::string& name) {
        return Owner().Require(name + "/Text")->Require<Text>();
    };
    for (const std::string& name : propertiesDict) properties.emplace_back(name, valueOf(name));
    attackSpeed = valueOf(ATTACK_SPEED);
    // The box opens on the first child, which must therefore be a stat with a row in
    // PlayerProperties, or the lookup throws.
    DisplayPropertyDetails(Owner().Child(0));
    events::UpdateUIPlayerInfo.Listen(this, &UIPlayerInfo::UpdateUIPlayerInfo);
    events::UpdateUIAttackSpeed.Listen(this, &UIPlayerInfo::UpdateUIAttackSpeed);
}

void UIPlayerInfo::DisplayPropertyDetails(Ref<GameObject> stat) {
    const auto* row = FindRow<PlayerProperties>(stat->Name());
    if (!row) throw ContentError(fmt::format("the table PlayerProperties has no row '{}'", stat->Name()));
    Display(stat->Require("Icon")->Require<Image>()->sprite, row->showName, row->describe);
}

void UIPlayerInfo::UpdateUIPlayerInfo() {
    for (const auto& [name, label] : properties) {
        // These two keep one decimal, so 12.34 shows as 12.3; the other stats are shown as whole
        // numbers.
        const int decimals = name == "CritRate" || name == "CritDamage" ? 1 : 0;
        label->text = Rounded(PlayerManager::Instance()->Stat(name), decimals);
    }
    UpdateUIAttackSpeed();
}

void UIPlayerInfo::UpdateUIAttackSpeed() {
    // The speed comes from the event's last data, because UpdateUIPlayerInfo calls this without
    // raising that event.
    const auto [speed] = events::UpdateUIAttackSpeed.LastData();
    attackSpeed->text = WeaponManager::Instance()->currentWeapon ? Rounded(speed, 1) : "0";
}

void UIWeaponDetails::Describe(Type<UIWeaponDetails>& type) {
    type.Base<DetailBox>();
}

void UIWeaponDetails::Start() {
    events::ReloadUIWeaponSpriteRenderer.Listen(this, &UIWeaponDetails::RefreshWeapon);
    // Losing a weapon has no event of its own; this one comes with every new run and every pause.
    events::UpdateUIPlayerInfo.Listen(this, &UIWeaponDetails::RefreshWeapon);
}

void UIWeaponDetails::RefreshWeapon() {
    const Weapons* weapon = WeaponManager::Instance()->currentWeapon;
    if (!weapon) return Display(nullptr, "赤手空拳", "还没有武器。走到武器旁，按「互动」便能拾起。");
    Display(Assets::Get<Sprite>(weapon->icon), weapon->showName, weapon->describe);
}

}  // namespace cinnabar
