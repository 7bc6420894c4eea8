/*
 * Decides what happens to a drop item that is picked up or bought. Both routes go through Take,
 * which first tries to carry the item as a key or in a slot, and otherwise applies its row at
 * once. The result flows back to the source: a pickup stays available if refused, and a purchase
 * completes only on success. Carried pills wait for their input action, which applies the same row
 * effects and lowers the count. A new game clears slots and keys.
 */
#include "dungeon/items/ui_drop_item_ctrl.h"

#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "core/player/player_manager.h"
#include "core/ui/ui_manager.h"
#include "dungeon/items/ui_money_ctrl.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/objects/drop_item_ids.h"
#include "dungeon/objects/drop_item_pick_up.h"
#include "dungeon/objects/shop.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

namespace cinnabar {
namespace {

bool Mentions(std::string_view stat, std::string_view word) {
    return stat.find(word) != stat.npos;
}

// Compares with a tolerance because the values are floats: 99.95 of 100 counts as full, 99.5 does
// not.
bool IsFull(float current, float maximum) {
    constexpr float TOLERANCE = 0.1f;
    return std::abs(maximum - current) < TOLERANCE;
}

}  // namespace

void UIDropItemCtrl::Describe(Type<UIDropItemCtrl>& type) {
    type.Field("green", &UIDropItemCtrl::green).Field("blue", &UIDropItemCtrl::blue);
}

void UIDropItemCtrl::Slot::Describe(Type<Slot>& type) {
    type.Field("image", &Slot::image).Field("text", &Slot::text);
}

// The one place where a slot changes, so row, count and display stay in step. A count of zero
// drops the row, and Use relies on that null to know the slot is empty.
void UIDropItemCtrl::Slot::Hold(const DropItems* newRow, int newCount) {
    count = newCount;
    row = count > 0 ? newRow : nullptr;
    image->sprite = row ? Assets::Get<Sprite>(row->icon) : nullptr;
    image->color.a = row ? 1 : 0;
    text->text = row ? std::to_string(count) : "";
}

void UIDropItemCtrl::Start() {
    InitializeUIDropItem();
    events::NewGame.Listen(this, &UIDropItemCtrl::InitializeUIDropItem);
    events::PickUpDropItemFromGround.Listen(this, &UIDropItemCtrl::PickUpDropItemFromGround);
    events::BuyDropItemFromShop.Listen(this, [this](Ref<ShopItemCtrl> offer) {
        // Payment follows a successful Take, so a refused item, such as healing at full health, is
        // not charged for.
        if (Take(offer->ID())) UIMoneyCtrl::CompletePurchase(*offer);
    });
    const auto input = InputManager::Instance();
    input->UIUseDropItem->performed.Add(this, &UIDropItemCtrl::UseDropItemGreen);
    input->UIUseDropItem2->performed.Add(this, &UIDropItemCtrl::UseDropItemBlue);
}

void UIDropItemCtrl::InitializeUIDropItem() {
    for (Slot* slot : {&green, &blue}) slot->Hold(nullptr, 0);
    SetKeys(0);
}

void UIDropItemCtrl::PickUpDropItemFromGround(int dropItemID) {
    // The event carries only the id; the object on the ground is its sender. Without a sender the
    // item is still taken, but there is no pickup to update.
    const auto sender = events::PickUpDropItemFromGround.Sender<GameObject>();
    const auto pickUp = sender ? sender->Get<DropItemPickUp>() : nullptr;
    const bool taken = Take(dropItemID);
    if (!pickUp) return;
    // A refused item can be tried again later, while a taken one is barred from a second pickup.
    pickUp->canPick = !taken;
    if (taken) pickUp->EnableAnimator();
}

bool UIDropItemCtrl::AddDropItem(int dropItemID) {
    // Keys are only counted, so they are handled before the row lookup and need neither a row nor
    // canCarry.
    if (dropItemID == DropItemIds::KEY) {
        SetKeys(keys + 1);
        return true;
    }
    const DropItems* row = DungeonManager::Instance()->GetDropItem(dropItemID);
    // False does not end the matter: Take goes on to ProcessDropItemEffects, which logs an id that
    // has no row.
    if (!row) return false;
    if (!row->canCarry) return false;
    if (dropItemID == DropItemIds::HEALING_PILL) green.Hold(row, green.count + 1);
    if (dropItemID == DropItemIds::SPIRIT_PILL) blue.Hold(row, blue.count + 1);
    return true;
}

bool UIDropItemCtrl::ProcessDropItemEffects(int dropItemID) {
    const DropItems* row = DungeonManager::Instance()->GetDropItem(dropItemID);
    if (!row) {
        Log::Warning("there is no drop item {}", dropItemID);
        return false;
    }
    const auto player = PlayerManager::Instance();
    for (const auto& [stat, amount] : row->effects) {
        // An orb that has flown to the bar has nowhere to stay.
        if (Mentions(stat, "currentSP") && IsFull(player->CurrentSP(), player->MaxSP()))
            return dropItemID == DropItemIds::SP_ORB;
        if (Mentions(stat, "currentHP") && IsFull(player->CurrentHP(), player->MaxHP())) return false;
        player->ChangeOnProperties(stat, amount);
    }
    for (const auto& [name, amount] : row->specialEffects) {
        // The name in the row is itself the name of the event, so content picks the listeners.
        Event<float>{name}.Emit(amount);
        Log::Info("{} has emitted", name);
    }
    return true;
}

void UIDropItemCtrl::Use(Slot& slot) {
    // A slot with no row is normal, since the input can fire at any time.
    if (!slot.row) return Log::Info("No Drop Item Left");
    ProcessDropItemEffects(slot.row->ID);
    slot.Hold(slot.row, slot.count - 1);
}

bool UIDropItemCtrl::UseKey() {
    if (keys == 0) {
        UIManager::Instance()->ShowTip("没有钥匙");
        return false;
    }
    SetKeys(keys - 1);
    return true;
}

void UIDropItemCtrl::SetKeys(int count) {
    keys = count;
    // Every change of the key count goes through here, the reset to zero included, so displays of
    // it need only listen to this event.
    events::UpdateKeyAmount.Emit(keys);
}

}  // namespace cinnabar
