#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class InteractionHint;
class SpriteRenderer;
class TextRenderer;

/// One place on the shop's counter. The tag of its object is the kind of what it offers.
class ShopItemCtrl : public Component {
public:
    static void Describe(Type<ShopItemCtrl>& type);

    /// Shows a row of one of the four tables at the price that the player's discount gives it now.
    void Offer(int id);
    void PlayerBoughtThisItem();

    bool IsEmpty() const;
    int ID() const;
    /// What is shown, without its fraction.
    int Price() const;

    void ShowTip() { tip->SetActive(!IsEmpty()); }
    void HideTip() { tip->SetActive(false); }

private:
    template <class Row>
    const Row& Display(int id, const char* tag);

    Ref<SpriteRenderer> sprite, spellBg;
    Ref<TextRenderer> price;
    Ref<GameObject> tip;
    Ref<InteractionHint> interactionHint;
};

/// Fills each of its slots, once, with a random offer of a random kind.
class ShopCtrl : public Component {
public:
    static void Describe(Type<ShopCtrl>& type);
    void Start() override;

private:
    std::vector<Ref<ShopItemCtrl>> shopItemsCtrls;
};

}  // namespace cinnabar
