/*
 * Carries out a press of the interaction button for whatever the player stands at. Being enabled
 * is what arms it: InteractionHint switches it on and off, and OnEnable and OnDisable subscribe
 * and unsubscribe RespondToInteraction. That method branches on the target and hands over to a
 * neighbouring component, an event or a private method. OpenChest and UnlockDoor also remove the
 * receiver once its thing is used up.
 */
#include "dungeon/objects/key_receiver.h"

#include "combat/spells/spell_handler.h"
#include "combat/weapons/weapon_manager.h"
#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "core/framework/scene_handler.h"
#include "core/framework/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "dungeon/items/ui_drop_item_ctrl.h"
#include "dungeon/level/secret_door.h"
#include "dungeon/objects/chest.h"
#include "dungeon/objects/interaction_hint.h"
#include "dungeon/objects/shop.h"
#include "engine/animation/animator.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "platform/ad_player_ctrl.h"

namespace cinnabar {

void KeyReceiver::Describe(Type<KeyReceiver>& type) {
    type.Field("target", &KeyReceiver::target)
        .Field("sceneName", &KeyReceiver::sceneName, "scene")
        .Field("targetGO", &KeyReceiver::targetGO);
}

void KeyReceiver::Awake() {
    if (!targetGO) targetGO = Owner().Parent();
}

void KeyReceiver::OnEnable() {
    InputManager::Instance()->PlayerInteraction->performed.Add(this, &KeyReceiver::RespondToInteraction);
    events::ShowInteractButton.Emit();
}

void KeyReceiver::OnDisable() {
    // Undoes the subscription made in OnEnable; otherwise a receiver out of reach would still
    // answer presses.
    InputManager::Instance()->PlayerInteraction->performed.RemoveAll(this);
    events::HideInteractButton.Emit();
}

void KeyReceiver::RespondToInteraction() {
    // A door used from the pause menu would raise a mask that only a running clock takes away.
    if (Time::Scale() == 0) return;
    // The partner component sits in different places: on the parent for SecretRoomTransfer,
    // PickUp, Chest and Inventory, on this very object for LockedDoor, NPC and Ad. A template has
    // to be built to match.
    switch (target) {
        case Target::SceneTransfer: return TransferScene();
        case Target::SecretRoomTransfer:
            return Owner().Parent()->Require<SecretDoor>()->CheckToEnterSecretDoor();
        case Target::PickUp: return PickUp();
        case Target::ShopItem:
            events::PlayerBuyShopItem.EmitFrom(Owner().GetInParents<ShopItemCtrl>());
            return events::PickUp.Emit();
        case Target::Chest: return OpenChest();
        case Target::LockedDoor: return UnlockDoor();
        case Target::Inventory:
            events::ShowPlayerInventory.Emit();
            return Owner().Parent()->Require<InteractionHint>()->HideHint();
        case Target::NPC: return Require<ConversationTrigger>()->Use();
        case Target::Ad: Require<ADPlayerCtrl>()->Text(); return Require<InteractionHint>()->HideHint();
        case Target::None: return;
    }
}

void KeyReceiver::TransferScene() {
    if (sceneName.empty()) {
        const std::string& here = Scenes::Get().Active();
        if (here == scenes::HOME) PlaySound(sounds::INTO_THE_WELL);
        // In "Level3" the first character outside the set L, e, v, l is the 3, so the result is
        // "Level4". A scene name without a number makes this throw, so an exit there needs its
        // sceneName filled in.
        sceneName = "Level" + std::to_string(std::stoi(here.substr(here.find_first_not_of("Levl"))) + 1);
    }
    events::LoadScene.Emit(sceneName);
}

void KeyReceiver::OpenChest() {
    const auto chest = Owner().Parent()->Require<ChestCtrl>();
    // A refusal leaves hint and receiver in place for another try.
    if (!chest->RewardSpawn()) return;
    // The hint first, so that it hides its mark and lets go of the button while its receiver still exists.
    Destroy(chest->Require<InteractionHint>());
    Destroy(chest);
    Destroy(Owner());
}

void KeyReceiver::UnlockDoor() {
    if (!UIDropItemCtrl::Instance()->UseKey()) return;
    Owner().Require("LockedDoor")->Require<Animator>()->Play("Open");
    PlaySound(sounds::OPEN_KEY_DOOR);
    Destroy(Owner().Require("Square"));
    const auto hint = Require<InteractionHint>();
    Destroy(hint->hintObject);
    Destroy(hint);
    // Only the component goes, not its object, from which the opening door was looked up.
    Destroy(Ref<Component>(this));
}

void KeyReceiver::PickUp() {
    GameObject& offer = *Owner().Parent();
    const int id = offer.Require<InteractionHint>()->id;
    events::PickUp.Emit();
    if (offer.HasTag("Item")) {
        events::PickUpItemFromGround.EmitFrom(offer, id);
    } else if (offer.HasTag("DropItem")) {
        events::PickUpDropItemFromGround.EmitFrom(offer, id);
    } else if ((offer.HasTag("Weapon") && WeaponManager::Instance()->currentWeapon) ||
               (offer.HasTag("Spell") && SpellHandler::Instance()->CheckHaveSpell(id))) {
        // Reached for a weapon while one is held and for a spell already owned. It has to come
        // before the two branches below, which would send their events at once.
        UIManager::Instance()->ShowPickUpContent(offer.Tag(), id, targetGO);
    } else if (offer.HasTag("Weapon")) {
        events::ChangeWeapon.EmitFrom(targetGO, id, targetGO);
    } else if (offer.HasTag("Spell")) {
        events::PlayerAddOneToOwnedSpells.EmitFrom(targetGO, id, targetGO);
    }
}

}  // namespace cinnabar
