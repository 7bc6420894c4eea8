/*
 * Keeps the money text up to date and settles purchases in the shop. A purchase event is checked
 * against the slot and the player's money, then passed on according to the slot's tag. For items,
 * drop items and spells the receiver gets the offer and is expected to call CompletePurchase; a
 * weapon is paid for here at once.
 */
#include "dungeon/items/ui_money_ctrl.h"

#include "core/framework/events.h"
#include "core/framework/sound_manager.h"
#include "core/player/player_manager.h"
#include "dungeon/objects/shop.h"
#include "engine/base/log.h"
#include "engine/ui/graphic.h"

namespace cinnabar {

void UIMoneyCtrl::Awake() {
    events::UpdateMoney.Listen(this, &UIMoneyCtrl::UpdateUIMoney);
    events::PlayerBuyShopItem.Listen(this, &UIMoneyCtrl::PlayerBuyShopItem);
}

void UIMoneyCtrl::UpdateUIMoney() {
    Require<Text>()->text = fmt::format("{:g}", PlayerManager::Instance()->Money());
}

void UIMoneyCtrl::DeductMoney(int price) {
    PlayerManager& player = *PlayerManager::Instance();
    player.SetMoney(player.Money() - price);
}

void UIMoneyCtrl::CompletePurchase(ShopItemCtrl& offer) {
    // The price is read before PlayerBoughtThisItem empties the slot.
    DeductMoney(offer.Price());
    offer.PlayerBoughtThisItem();
    PlaySound(sounds::PURCHASE);
}

void UIMoneyCtrl::PlayerBuyShopItem() {
    const auto offer = events::PlayerBuyShopItem.Sender<ShopItemCtrl>();
    if (!offer) return;
    if (offer->IsEmpty()) return;
    // Money equal to the price is enough: 50 buys a thing that costs 50.
    if (PlayerManager::Instance()->Money() < offer->Price()) {
        PlaySound(sounds::PURCHASE_FAILED);
        return Log::Info("NoMoney");
    }
    const GameObject& slot = offer->Owner();
    if (slot.HasTag("Item")) {
        events::BuyItemFromShop.EmitFrom(this, offer);
    } else if (slot.HasTag("DropItem")) {
        events::BuyDropItemFromShop.EmitFrom(this, offer);
    } else if (slot.HasTag("Spell")) {
        events::BuySpellFromShop.EmitFrom(this, offer);
    } else if (slot.HasTag("Weapon")) {
        events::BuyWeaponFromShop.Emit(offer->ID(), true);
        CompletePurchase(*offer);
    }
}

}  // namespace cinnabar
