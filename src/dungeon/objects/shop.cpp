/*
 * Stocks the shop's counter and keeps each slot's display in step with its offer. `ShopCtrl` draws
 * a kind for each slot, then a random ID of that kind, and hands over just the ID, from which the
 * slot finds the table again. A slot keeps no record of its own: the ID lives in the interaction
 * hint and the price in the shown text, and `ID`, `Price` and `IsEmpty` read them back from there.
 */
#include "dungeon/objects/shop.h"

#include "combat/spells/spell_handler.h"
#include "combat/spells/spell_recognize.h"
#include "combat/weapons/weapon_manager.h"
#include "core/framework/extensions.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/objects/interaction_hint.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

enum class ShopItemType { Item, DropItem, Weapon, Spell };
// Has to match the number of kinds above, because `ShopCtrl::Start` casts a random number below it
// to `ShopItemType`.
constexpr int SHOP_ITEM_TYPES = 4;

/// A weapon's icon points up; on the counter it lies flat.
const Pose LYING{{0, -0.6f}, -90};

const DropItems* RandomPricedDropItem() {
    const DungeonManager& dungeon = *DungeonManager::Instance();
    const auto isForSale = [](const DropItems& row) { return row.price != 0 && row.probability > 0; };
    // Without a row for sale the loop below would never end. An empty table is caught here too,
    // since `none_of` is true for it.
    if (std::ranges::none_of(dungeon.database.All<DropItems>(), isForSale)) return nullptr;
    const DropItems* row = dungeon.GetRandomDropItem();
    while (!isForSale(*row)) row = dungeon.GetRandomDropItem();
    return row;
}

/// Nothing when the table has none to give.
std::optional<int> RandomOffer(ShopItemType kind) {
    const auto idOf = [](const auto* row) { return row ? std::optional(row->ID) : std::nullopt; };
    switch (kind) {
        case ShopItemType::DropItem: return idOf(RandomPricedDropItem());
        case ShopItemType::Weapon: return idOf(WeaponManager::GetRandomWeapon());
        case ShopItemType::Spell: return idOf(SpellHandler::Instance()->GetRandomSpell());
        case ShopItemType::Item: break;
    }
    const auto& items = DungeonManager::Instance()->database.All<Items>();
    return items.empty() ? std::nullopt : std::optional(PickRandom(items).ID);
}

}  // namespace

void ShopItemCtrl::Describe(Type<ShopItemCtrl>& type) {
    type.Field("sprite", &ShopItemCtrl::sprite)
        .Field("spellBg", &ShopItemCtrl::spellBg)
        .Field("price", &ShopItemCtrl::price)
        .Field("tip", &ShopItemCtrl::tip)
        .Field("interactionHint", &ShopItemCtrl::interactionHint)
        .Method("ShowTip", &ShopItemCtrl::ShowTip)
        .Method("HideTip", &ShopItemCtrl::HideTip);
}

// Does what the four kinds share; a row type needs only `icon` and `price`. It also undoes the
// pose and background of an earlier offer, so `Offer` must set its own after this call, not
// before.
template <class Row>
const Row& ShopItemCtrl::Display(int id, const char* tag) {
    const Row& row = RequireRow<Row>(id);
    sprite->sprite = Assets::Get<Sprite>(row.icon);
    sprite->Owner().SetLocalPose({});
    spellBg->Owner().SetActive(false);
    // A discount of 0.8 shows a price of 12 as "9.6" and one of 10 as "8", because `{:g}` drops
    // trailing zeros. A negative product becomes 0, which still leaves a text, so a free offer
    // doesn't count as an empty slot.
    price->text = fmt::format("{:g}", std::fmax(PlayerManager::Instance()->Discount * row.price, 0.f));
    interactionHint->id = id;
    Owner().SetTag(tag);
    Require<Collider>()->SetEnabled(true);
    return row;
}

void ShopItemCtrl::Offer(int id) {
    switch (KindOf(id)) {
        case IdKind::DropItem: Display<DropItems>(id, "DropItem"); break;
        case IdKind::Item: Display<Items>(id, "Item"); break;
        case IdKind::Weapon:
            Display<Weapons>(id, "Weapon");
            sprite->Owner().SetLocalPose(LYING);
            break;
        case IdKind::Spell:
            // `Display` runs first, as the argument, and hides the background; that is why it is
            // switched on only afterwards.
            spellBg->sprite = SpellRecognize::Instance()->FitSpellBackground(Display<Spells>(id, "Spell"));
            spellBg->Owner().SetActive(true);
            sprite->Owner().SetLocalScale(spellBg->Owner().LocalScale());
            break;
        case IdKind::None: break;
    }
}

// Clearing the price text is what marks the slot as empty. The collider stays off until another
// `Offer` turns it on through `Display`.
void ShopItemCtrl::PlayerBoughtThisItem() {
    sprite->sprite = nullptr;
    price->text.clear();
    spellBg->Owner().SetActive(false);
    Require<Collider>()->SetEnabled(false);
    interactionHint->HideHint();
    HideTip();
}

bool ShopItemCtrl::IsEmpty() const {
    return price->text.empty();
}

int ShopItemCtrl::ID() const {
    return interactionHint->id;
}

int ShopItemCtrl::Price() const {
    // `atoi` stops at the point, so "9.6" gives 9; the empty text of a sold slot gives 0.
    return std::atoi(price->text.c_str());
}

void ShopCtrl::Describe(Type<ShopCtrl>& type) {
    type.Field("shopItemsCtrls", &ShopCtrl::shopItemsCtrls);
}

void ShopCtrl::Start() {
    for (const auto& slot : shopItemsCtrls) {
        // When the drawn kind has nothing to give, no other kind is tried and the slot stays as it
        // was.
        if (const auto id = RandomOffer(static_cast<ShopItemType>(Random().Below(SHOP_ITEM_TYPES))))
            slot->Offer(*id);
    }
}

}  // namespace cinnabar
