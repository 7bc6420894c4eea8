/*
 * Turns the stage as it is now into a flat list of places to go: rooms first, then things with a
 * button to press, then drops. The order of the list says nothing of urgency, which is in each
 * errand's kind. Whether something is worth a visit depends on the player's money, health, keys,
 * weapon and spells, so a list is out of date once these change.
 */
#include "playtest/pilot/errands.h"

#include "combat/spells/spell_handler.h"
#include "combat/spells/spell_user.h"
#include "combat/weapons/weapon_manager.h"
#include "core/data/rows.h"
#include "core/player/player_manager.h"
#include "dungeon/items/ui_drop_item_ctrl.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/level/room_manager.h"
#include "dungeon/objects/drop_item_ids.h"
#include "dungeon/objects/drop_item_pick_up.h"
#include "dungeon/objects/interaction_hint.h"
#include "dungeon/objects/shop.h"
#include "engine/physics/collider.h"

namespace cinnabar {
namespace {

using Target = KeyReceiver::Target;

bool IsHurt() {
    return PlayerManager::Instance()->CurrentHP() < PlayerManager::Instance()->MaxHP();
}

/// The price in the shop stands for the worth.
bool IsUpgrade(const GameObject& offer, int id) {
    if (offer.HasTag("Weapon")) {
        const Weapons *held = WeaponManager::Instance()->currentWeapon, *offered = FindRow<Weapons>(id);
        // An ID without a row is no upgrade, an empty hand takes anything, and an equal price is
        // not enough: 50 against 50 stays as it is.
        return offered && (!held || offered->price > held->price);
    }
    if (offer.HasTag("Spell")) {
        const Spells* offered = FindRow<Spells>(id);
        // The slot depends on the offered spell's trigger type, so it is looked up only when the
        // row exists.
        const Spells* held =
            offered ? SpellHandler::Instance()->SlotFor(offered->triggerType)->CurrentSpell() : nullptr;
        return offered && (!held || offered->price > held->price);
    }
    return true;
}

bool IsWorthBuying(const ShopItemCtrl& slot) {
    if (slot.IsEmpty()) return false;
    if (slot.Price() > PlayerManager::Instance()->Money()) return false;
    if (!slot.Owner().HasTag("DropItem")) return IsUpgrade(slot.Owner(), slot.ID());
    // Among drop items, the pill is bought even at full health, the heart only when hurt, and
    // others never.
    return slot.ID() == DropItemIds::HEALING_PILL || (slot.ID() == DropItemIds::HEART && IsHurt());
}

bool IsWorthPressing(const KeyReceiver& receiver) {
    switch (receiver.Kind()) {
        case Target::PickUp: {
            const auto hint = receiver.Owner().GetInParents<InteractionHint>();
            return IsUpgrade(hint->Owner(), hint->id);
        }
        case Target::ShopItem: return IsWorthBuying(*receiver.Owner().GetInParents<ShopItemCtrl>());
        case Target::LockedDoor: return UIDropItemCtrl::Instance()->Keys() > 0;
        case Target::Inventory:
        case Target::Ad:
        case Target::None: return false;
        // A kind not named above counts as worth pressing, so a new one that should be left alone
        // needs a case here.
        default: return true;
    }
}

}  // namespace

Rect OutlineOf(const RoomManager& room) {
    return {room.Position(), room.Position() + room.Size()};
}

Rect InsideOf(const RoomManager& room) {
    return room.Require<Collider>()->Bounds();
}

std::vector<Errand> FindErrands() {
    using Kind = Errand::Kind;
    std::vector<Errand> errands;
    // Rooms are listed whether or not the player has been there; leaving out visited ones is up to
    // the caller.
    for (const auto& room : Stage().GetAllInChildren<RoomManager>()) {
        // Some steps in, so that the camera has followed.
        errands.push_back({room->roomType == RoomType::BossRoom ? Kind::BossRoom : Kind::Room, room,
                           InsideOf(*room).Grown({-2, -1})});
    }
    for (const auto& receiver : Stage().GetAllInChildren<KeyReceiver>()) {
        const auto area = receiver->Owner().GetInParents<Collider>();
        if (!area || !area->IsRunning() || !IsWorthPressing(*receiver)) continue;
        const Target target = receiver->Kind();
        // Whatever is neither kind of transfer, such as a locked door or a shop slot, counts as
        // loot and so comes soonest.
        const Kind kind = target == Target::SceneTransfer        ? Kind::WayOut
                          : target == Target::SecretRoomTransfer ? Kind::SecretDoor
                                                                 : Kind::Loot;
        errands.push_back({kind, receiver, area->Bounds()});
    }
    for (const auto& drop : Stage().GetAllInChildren<DropItemPickUp>()) {
        const auto area = drop->Get<Collider>();
        if (!area || !area->IsRunning() || drop->id == DropItemIds::SP_ORB ||
            (drop->id == DropItemIds::HEART && !IsHurt()))
            continue;
        errands.push_back({Kind::Loot, drop, area->Bounds()});
    }
    return errands;
}

}  // namespace cinnabar
