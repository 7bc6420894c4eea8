#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class ShopItemCtrl;

/// Shows the money in the text beside it, and hands each purchase that the player can afford to whoever takes
/// that kind of thing.
class UIMoneyCtrl : public Component {
public:
    void Awake() override;

    void UpdateUIMoney();
    static void DeductMoney(int price);
    /// For the taker, once the thing is the player's: pays for it and empties the slot.
    static void CompletePurchase(ShopItemCtrl& offer);

private:
    void PlayerBuyShopItem();
};

}  // namespace cinnabar
