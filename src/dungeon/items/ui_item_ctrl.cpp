/*
 * Gives the player an item from the ground, the shop or the console. All three routes run in the
 * same order: AddItem claims a free slot or stops everything, EquipItem makes the item visible,
 * and ProcessItemEffects changes stats and starts special effects. What belongs to one source,
 * such as destroying the ground object or completing the purchase, happens only once a slot is
 * claimed. RefreshUI empties the slots, destroys the followers and drops the spell listeners,
 * while followers otherwise survive scene loads.
 */
#include "dungeon/items/ui_item_ctrl.h"

#include "combat/spells/spell_recognize.h"
#include "core/framework/events.h"
#include "core/player/player_animation_ctrl.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_manager.h"
#include "dungeon/items/special_effects.h"
#include "dungeon/items/ui_money_ctrl.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/objects/shop.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr float FOLLOW_SMOOTH_TIME = 0.25f;
// World units per place in the line, so followers queue up to the left of the origin.
constexpr Vec2 TO_NEXT_FOLLOWER{-1, 0};

// The part is a child of the animated body, and its renderer and animator are handed to the body's
// controller.
void Wear(const Items& item) {
    PlayerAnimationCtrl& body = *PlayerManager::Instance()->playerCtrl->PlayerAnim;
    const auto part = Instantiate("WornItem", {.parent = body.Owner()});
    part->SetName(item.showName);
    const auto animator = part->Require<Animator>();
    animator->SetController(Assets::Get<AnimatorController>(item.animatorController));
    body.AddOneItemOnPlayer(*part->Require<SpriteRenderer>(), animator);
}

}  // namespace

void UISlot::Describe(Type<UISlot>& type) {
    type.Field("image", &UISlot::image);
}

void UISlot::Hold(const Items* item) {
    currentItem = item;
    image->sprite = item ? Assets::Get<Sprite>(item->icon) : nullptr;
    // The object is switched off along with losing its sprite, so a free slot shows nothing.
    image->Owner().SetActive(item != nullptr);
}

void ItemFollowPlayer::LateUpdate() {
    if (!target) return;
    // With no time passed there is nothing to smooth, and a division by that zero would spoil the
    // velocity kept for the next frame.
    if (Time::Delta() == 0) return;
    Owner().SetPosition(
        SmoothDamp(Position(), target->Position(), velocity, FOLLOW_SMOOTH_TIME, Time::Delta()));
}

void UIItemCtrl::Describe(Type<UIItemCtrl>& type) {
    type.Field("displayIcon", &UIItemCtrl::displayIcon)
        .Field("displayTitle", &UIItemCtrl::displayTitle)
        .Field("displayDescription", &UIItemCtrl::displayDescription)
        .Method("DisplayItemDetails", &UIItemCtrl::DisplayItemDetails);
}

void UIItemCtrl::StartUp() {
    slots = Owner().GetAllInChildren<UISlot>();
    // Must be read before DisplayItemDetails first runs, because that overwrites the text.
    noItemDescription = displayDescription->text;
    events::PickUpItemFromGround.Listen(this, &UIItemCtrl::PickUpItemFromGround);
    events::BuyItemFromShop.Listen(this, &UIItemCtrl::BuyItemFromShop);
    events::RefreshUI.Listen(this, &UIItemCtrl::RefreshItem);
}

void UIItemCtrl::AddItemByConsole(int itemID) {
    const Items& item = RequireRow<Items>(itemID);
    if (!AddItem(item)) return;
    EquipItem(item, PlayerManager::Instance()->PlayerPosition());
    ProcessItemEffects(item);
}

void UIItemCtrl::PickUpItemFromGround(int itemID) {
    const Items& item = RequireRow<Items>(itemID);
    // The sender is the object lying on the ground. EquipItem needs its position, so it is
    // destroyed only afterwards.
    const auto ground = events::PickUpItemFromGround.Sender<GameObject>();
    if (!AddItem(item)) return;
    EquipItem(item, ground->Position());
    Destroy(ground);
    events::CheckToActivateChallengeRoom.Emit();
    ProcessItemEffects(item);
}

void UIItemCtrl::BuyItemFromShop(Ref<ShopItemCtrl> offer) {
    const Items& item = RequireRow<Items>(offer->ID());
    // A full bar returns here, before the purchase is completed, so the offer stays unsold.
    if (!AddItem(item)) return;
    EquipItem(item, offer->Position());
    ProcessItemEffects(item);
    UIMoneyCtrl::CompletePurchase(*offer);
}

bool UIItemCtrl::SearchForItem(int id) const {
    return std::ranges::any_of(
        slots, [id](const auto& slot) { return slot->currentItem && slot->currentItem->ID == id; });
}

// A null slot and a free slot are treated alike: both restore the default description and hide the
// icon.
void UIItemCtrl::DisplayItemDetails(Ref<UISlot> slot) {
    const Items* item = slot ? slot->currentItem : nullptr;
    displayTitle->text = item ? item->showName : "";
    displayDescription->text = item ? item->describe : noItemDescription;
    displayIcon->sprite = item ? slot->image->sprite : nullptr;
    displayIcon->Owner().SetActive(item != nullptr);
}

void UIItemCtrl::RefreshItem() {
    for (const auto& slot : slots) slot->Hold(nullptr);
    const std::vector<Ref<GameObject>> oldFollowers = std::move(followers);
    followers.clear();
    for (const auto& follower : oldFollowers) Destroy(follower);
    // The other signals that items listen to are emptied or replaced by their owners.
    SpellRecognize::Instance()->OnTriggerSpell.RemoveAll(this);
    DisplayItemDetails(nullptr);
}

bool UIItemCtrl::AddItem(const Items& item) {
    // Takes the first free slot in order. Duplicates are not merged, so a second copy uses another
    // slot and applies its effects again.
    const auto slot = std::ranges::find_if(slots, [](const auto& each) { return each->IsAvailable(); });
    if (slot == slots.end()) {
        Log::Info("Full");
        return false;
    }
    (*slot)->Hold(&item);
    return true;
}

void UIItemCtrl::EquipItem(const Items& item, Vec2 startPosition) {
    // An item whose afterPick is neither word is held and takes effect, but has no visible form.
    if (item.afterPick == "OnPlayer") Wear(item);
    if (item.afterPick == "FollowPlayer") AddFollower(item, startPosition);
}

void UIItemCtrl::AddFollower(const Items& item, Vec2 startPosition) {
    const auto follower = followers.emplace_back(Instantiate("ItemFollower", {startPosition}));
    follower->SetName(item.showName);
    follower->SurviveSceneLoads();
    follower->Require<SpriteRenderer>()->sprite = Assets::Get<Sprite>(item.icon);
    if (item.hasAnimator)
        follower->Add<Animator>()->SetController(Assets::Get<AnimatorController>(item.animatorController));

    const GameObject& origin = *PlayerManager::Instance()->originFollowerTransform;
    // The follower is already in the list, so the count starts at 1. The third one gets an anchor
    // called "Follower3", placed 3 units left of the origin. Sharing the origin's parent makes the
    // anchor move with it, while the follower trails behind.
    const auto anchor = GameObject::Create(fmt::format("Follower{}", followers.size()), origin.Parent());
    anchor->SetLocalPosition(origin.LocalPosition() +
                             TO_NEXT_FOLLOWER * static_cast<float>(followers.size()));
    follower->Require<ItemFollowPlayer>()->target = anchor;
}

void UIItemCtrl::ProcessItemEffects(const Items& item) {
    for (const auto& [stat, amount] : item.effects)
        PlayerManager::Instance()->ChangeOnProperties(stat, amount);
    // The item is kept by reference in the listeners, which is why this takes the table row
    // itself. Passing this object as owner is what lets RefreshItem remove them.
    for (const auto& [name, amount] : item.specialEffects) SpecialEffects::Start(name, amount, item, *this);
    // Sent last, so that the display reads stats that already include both kinds of effect.
    events::UpdateUIPlayerInfo.Emit();
}

}  // namespace cinnabar
