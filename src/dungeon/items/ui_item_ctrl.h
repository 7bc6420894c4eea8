#pragma once

#include "core/framework/mono_singleton.h"

namespace cinnabar {

class Image;
struct Items;
class ShopItemCtrl;
class Text;

/// A place for one item's icon, whose object is off while the place is free.
class UISlot : public Component {
public:
    static void Describe(Type<UISlot>& type);

    bool IsAvailable() const { return !currentItem; }
    /// Null frees it.
    void Hold(const Items* item);

    Ref<Image> image;
    const Items* currentItem = nullptr;
};

/// Trails after a point that moves with the player.
/// How a picked item shows: worn on the player, or following the player.
inline constexpr std::array<std::string_view, 2> AFTER_PICK{"OnPlayer", "FollowPlayer"};

class ItemFollowPlayer : public Component {
public:
    void LateUpdate() override;

    Ref<GameObject> target;

private:
    Vec2 velocity{};
};

/// The items of this run: it keeps them in the slots below it, shows them on or behind the player, and
/// applies their effects. Only a new run takes them away.
class UIItemCtrl : public MonoSingleton<UIItemCtrl> {
public:
    static void Describe(Type<UIItemCtrl>& type);

    void AddItemByConsole(int itemID);
    bool SearchForItem(int id) const;
    void DisplayItemDetails(Ref<UISlot> slot);

    /// Filled in this order.
    std::vector<Ref<UISlot>> slots;

private:
    void StartUp() override;
    void PickUpItemFromGround(int itemID);
    void BuyItemFromShop(Ref<ShopItemCtrl> offer);
    void RefreshItem();

    /// False, with nothing changed, when the bar is full.
    bool AddItem(const Items& item);
    void EquipItem(const Items& item, Vec2 startPosition);
    void AddFollower(const Items& item, Vec2 startPosition);
    void ProcessItemEffects(const Items& item);

    Ref<Image> displayIcon;
    Ref<Text> displayTitle, displayDescription;
    /// What the box says while no item is chosen: the words that content gave it.
    std::string noItemDescription;
    std::vector<Ref<GameObject>> followers;
};

}  // namespace cinnabar
