/*
 * Keeps the player's hearts, spirit power, dash pips and key count, and the boss's health bar, in
 * step with the game. The widgets are driven by events: most of these carry no value, and the
 * handler then reads the present one from `PlayerManager`, while the key count and the boss's
 * health arrive with the event. Hearts and pips are objects created on demand, and the lists of
 * references to them must change together with the objects themselves.
 */
#include "core/ui/hud.h"

#include "core/framework/events.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/widgets.h"

#include <fmt/core.h>

namespace cinnabar {

void HeartContainer::Describe(Type<HeartContainer>& type) {
    type.Field("sprites", &HeartContainer::sprites);
}

void HeartContainer::UpdateHeartImage(int targetSprite) {
    Require<Image>()->sprite = sprites.at(targetSprite);
}

void UIHPCtrl::Describe(Type<UIHPCtrl>& type) {
    type.Field("heart", &UIHPCtrl::heart);
}

void UIHPCtrl::Awake() {
    events::PlayerRemoved.Listen(this, &UIHPCtrl::StopListeningHPChanges);
}

// Starts the hearts afresh for a player whose HP can already be read. Listening to HP begins only
// here and ends with `PlayerRemoved`, so in between no handler asks for the HP of a player who is
// gone.
void UIHPCtrl::InitializeUIHP() {
    Owner().DestroyChildren();
    // The references point to the children just destroyed; kept, they would be counted as hearts
    // that still exist.
    hearts.clear();
    UpdateUIMaxHP();
    events::UpdateUICurrentHP.Listen(this, &UIHPCtrl::UpdateUICurrentHP);
    events::UpdateUIMaxHP.Listen(this, &UIHPCtrl::UpdateUIMaxHP);
}

void UIHPCtrl::StopListeningHPChanges() {
    events::UpdateUICurrentHP.StopListening(this);
    events::UpdateUIMaxHP.StopListening(this);
}

void UIHPCtrl::UpdateUIMaxHP() {
    // Rounded up here but down for the filling: a maximum of 4.5 gives five hearts, and 3.5 HP
    // left fills the first three.
    const std::size_t count = std::ceil(PlayerManager::Instance()->MaxHP());
    while (hearts.size() < count)
        hearts.push_back(Instantiate(heart, {.parent = Owner()})->Require<HeartContainer>());
    for (; hearts.size() > count; hearts.pop_back()) Destroy(hearts.back()->Owner());
    // Hearts just added have not been given their sprite yet.
    UpdateUICurrentHP();
}

void UIHPCtrl::UpdateUICurrentHP() {
    const int full = static_cast<int>(PlayerManager::Instance()->CurrentHP());
    for (int i = 0; i < std::ssize(hearts); ++i) hearts[i]->UpdateHeartImage(i < full ? 1 : 0);
}

void UISPCtrl::Awake() {
    spSlider = Require<Slider>();
    spText = Owner().Require("SPText")->Require<Text>();
    events::UpdateUIMaxSP.Listen(this, &UISPCtrl::UpdateUIMaxSP);
    events::UpdateUISP.Listen(this, &UISPCtrl::UpdateUISP);
}

void UISPCtrl::UpdateUIMaxSP() {
    spSlider->SetMaximum(PlayerManager::Instance()->MaxSP());
    // The value is set again under the new maximum, and the number with it.
    UpdateUISP();
}

void UISPCtrl::UpdateUISP() {
    spSlider->SetValue(PlayerManager::Instance()->CurrentSP());
    // Read back from the slider rather than from the player, so that the number agrees with the
    // bar.
    spText->text = fmt::format("{:g}", spSlider->Value());
}

void UIDashCtrl::Describe(Type<UIDashCtrl>& type) {
    type.Field("on", &UIDashCtrl::on).Field("off", &UIDashCtrl::off);
}

void UIDashCtrl::Awake() {
    events::UpdateDashAmount.Listen(this, &UIDashCtrl::UpdateDashAmount);
    events::UpdateAvailableDash.Listen(this, &UIDashCtrl::ShowReadyCharges);
    events::DashUsed.Listen(this, &UIDashCtrl::ShowReadyCharges);
    events::PlayerRemoved.Listen(this, &UIDashCtrl::ResetUIDash);
}

// Only ever adds pips; a smaller `charges` removes none. `ResetUIDash` is what takes them away.
void UIDashCtrl::UpdateDashAmount(int charges) {
    while (std::ssize(dashes) < charges) {
        const auto pip = Instantiate("UI_Dash", {.parent = Owner()});
        // Each new pip goes in front of its siblings, so `dashes` runs opposite to the order of
        // the children.
        pip->SetSiblingIndex(0);
        dashes.push_back(pip->Require<Image>());
    }
    ShowReadyCharges();
}

void UIDashCtrl::ShowReadyCharges() {
    // With three pips and one dash left, two are spent: pips 0 and 1 go dark and pip 2 stays lit.
    const int spent = std::ssize(dashes) - PlayerManager::Instance()->playerCtrl->dashState->DashesLeft();
    for (int i = 0; i < std::ssize(dashes); ++i) dashes[i]->sprite = i < spent ? off : on;
}

void UIDashCtrl::ResetUIDash() {
    Owner().DestroyChildren();
    dashes.clear();
}

void UIKeyCtrl::Describe(Type<UIKeyCtrl>& type) {
    type.Field("text", &UIKeyCtrl::text);
}

void UIKeyCtrl::Awake() {
    events::UpdateKeyAmount.Listen(this, &UIKeyCtrl::UpdateKeyAmount);
}

void UIKeyCtrl::UpdateKeyAmount(int amount) {
    text->text = std::to_string(amount);
}

void UIBossHPCtrl::Describe(Type<UIBossHPCtrl>& type) {
    type.Base<UIBasePanel>().Field("bossName", &UIBossHPCtrl::bossName);
}

void UIBossHPCtrl::Awake() {
    spSlider = Require<Slider>();
    events::DisplayBossHP.Listen(this, &UIBossHPCtrl::DisplayBossHP);
    events::UpdateBossHP.Listen(this, &UIBossHPCtrl::UpdateBossHP);
    events::HideBossHP.Listen(this, &UIBossHPCtrl::HideBossHP);
    // A change of scene can end the fight without a `HideBossHP`, and the bar must not linger in
    // the next scene.
    events::LoadingScene.Listen(this, &UIBossHPCtrl::HideBossHP);
}

void UIBossHPCtrl::DisplayBossHP(int monsterID) {
    const Monsters& boss = RequireRow<Monsters>(monsterID);
    bossName->text = boss.showName;
    // The boss is taken to be at full health, so the bar starts full, and later updates send only
    // what is left.
    spSlider->SetMaximum(boss.hp);
    spSlider->SetValue(boss.hp);
    Show();
}

void UIBossHPCtrl::UpdateBossHP(float hp) {
    spSlider->SetValue(hp);
}

void UIPortrait::Describe(Type<UIPortrait>& type) {
    type.Field("corner", &UIPortrait::corner).Field("size", &UIPortrait::size);
}

void UIPortrait::Awake() {
    Asset<Sprite>& sprite = Require<Image>()->sprite;
    if (!sprite) throw ContentError("expected a sprite to cut the portrait from");
    const Vec2 from = sprite->area.min + corner;
    // A new sprite on the same texture, since changing the shared one would cut it for all its
    // users. With the area starting at (100, 40), a corner of (8, 4) and a size of (32, 32), the
    // cut runs from (108, 44) to (140, 76).
    sprite = std::make_shared<Sprite>(Sprite{sprite->texture, {from, from + size}});
}

}  // namespace cinnabar
