/*
 * Keeps the player's seeds in slots and plants them. A click on a slot looks for a plot touching
 * the ground under the player, offers it the slot's row, and lowers the count only if the plot
 * accepts. The panel is driven by global events: it follows the player while visible, and closes
 * when it is told to or when a scene loads. Grants enter through AddInventory, which tops up a
 * matching slot before it takes an empty one.
 */
#include "dungeon/home/ui_player_inventory.h"

#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/player/player_manager.h"
#include "dungeon/home/plant_slot.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/animation/animator.h"
#include "engine/character/character_actor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr Vec2 ABOVE_PLAYER{0, 2};

// Goes by the collider the player stands on, not by the player's own: the first "Plant" object
// overlapping that ground wins. Null in mid-air or away from a plot.
Ref<PlantSlot> PlotUnderPlayer() {
    const Ref<Collider> ground = PlayerManager::Instance()->playerActor->Ground();
    if (!ground) return nullptr;
    for (const auto& touching : Physics::Overlap(*ground, LayerMask::All())) {
        if (touching->HasTag("Plant")) return touching->Require<PlantSlot>();
    }
    return nullptr;
}

}  // namespace

void UIInventorySlot::Describe(Type<UIInventorySlot>& type) {
    type.Field("icon", &UIInventorySlot::icon)
        .Field("highlight", &UIInventorySlot::highlight)
        .Field("amountOwnedText", &UIInventorySlot::amountOwnedText)
        .Field("firstID", &UIInventorySlot::firstID, "DropItems")
        .Field("amountOwned", &UIInventorySlot::amountOwned);
}

void UIInventorySlot::Start() {
    if (firstID != 0) InitializeSlot(RequireRow<DropItems>(firstID), amountOwned);
}

// The slot keeps the row's address, so the row must outlive the slot. AddInventory also compares
// these addresses to recognise a kind.
void UIInventorySlot::InitializeSlot(const DropItems& target, int numb) {
    storedDropItem = &target;
    icon->sprite = Assets::Get<Sprite>(target.icon);
    SetAmountOwned(numb);
    Owner().SetName(std::to_string(target.ID));
}

void UIInventorySlot::ProcessInventory() {
    // Tested before the row is read, because a slot that was never filled has a null
    // storedDropItem.
    if (amountOwned <= 0) return;
    if (storedDropItem->type != "seed") return;
    const Ref<PlantSlot> plot = PlotUnderPlayer();
    // PlantSeed's answer decides the cost: with 3 seeds, an accepted one leaves 2 and a refused
    // one leaves 3.
    if (plot && plot->PlantSeed(*storedDropItem)) SetAmountOwned(amountOwned - 1);
}

// At zero the icon turns transparent but the row stays, so a later grant of the same kind finds
// this slot again.
void UIInventorySlot::SetAmountOwned(int amount) {
    amountOwned = amount;
    amountOwnedText->text = std::to_string(amount);
    icon->color.a = amount > 0 ? 1 : 0;
}

void UIPlayerInventory::Describe(Type<UIPlayerInventory>& type) {
    type.Base<UIBasePanel>()
        .Field("animator", &UIPlayerInventory::animator)
        .Field("slots", &UIPlayerInventory::slots)
        .Field("viewportPanel", &UIPlayerInventory::viewportPanel)
        .Method("ShowSlots", &UIPlayerInventory::ShowSlots);
}

void UIPlayerInventory::Start() {
    events::ShowPlayerInventory.Listen(this, &UIPlayerInventory::ShowPlayerInventory);
    events::HidePlayerInventory.Listen(this, &UIPlayerInventory::HidePlayerInventory);
    events::LoadingScene.Listen(this, &UIPlayerInventory::HidePlayerInventory);
}

void UIPlayerInventory::LateUpdate() {
    if (!IsVisible()) return;
    Owner().SetPosition(GameHandler::Instance()->mainCamera->WorldToScreen(
        PlayerManager::Instance()->PlayerPosition() + ABOVE_PLAYER));
}

void UIPlayerInventory::AddInventory(int id, int amount) {
    const DropItems& row = RequireRow<DropItems>(id);
    // One slot per kind: writing the grant into every free slot would replace the seeds already there.
    auto slot = std::ranges::find(slots, &row, [](const auto& each) { return each->storedDropItem; });
    // Reached when no slot remembers this row. A used-up slot counts as empty, so its old kind is
    // overwritten. For example, 2 more of a row held 3 times give 5, while a new row starts from 0
    // and ends at 2.
    if (slot == slots.end())
        slot = std::ranges::find(slots, 0, [](const auto& each) { return each->AmountOwned(); });
    if (slot == slots.end()) throw std::invalid_argument("the pouch is full");
    (*slot)->InitializeSlot(row, (*slot)->AmountOwned() + amount);
}

void UIPlayerInventory::ShowPlayerInventory() {
    Show();
    animator->Play("On");
}

void UIPlayerInventory::HidePlayerInventory() {
    Hide();
    // The slots sit in a panel of their own, opened separately by ShowSlots, so it has to be
    // closed here too.
    viewportPanel->Hide();
}

}  // namespace cinnabar
