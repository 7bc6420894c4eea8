/*
 * Puts spells into the player's slots and keeps the slots' pictures, the spell handler and the
 * recognizer in step. A pick-up or a purchase arrives as an event at UISpellContainerCtrl, whose
 * Acquire turns down duplicates, picks the slot by trigger type and then equips the spell. The
 * slot throws out its former spell before it takes the new one, and later answers events that
 * carry its spell's ID.
 */
#include "combat/spells/loadout.h"

#include "combat/spells/spell_handler.h"
#include "combat/spells/spell_recognize.h"
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/player/player_manager.h"
#include "core/ui/ui_simple_flash.h"
#include "dungeon/items/ui_money_ctrl.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/objects/shop.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr float LIFTED_HEIGHT = 120, RESTING_HEIGHT = 60;

}  // namespace

void UISpellContainer::Describe(Type<UISpellContainer>& type) {
    type.Field("containerOnSprite", &UISpellContainer::containerOnSprite)
        .Field("containerOffSprite", &UISpellContainer::containerOffSprite)
        .Field("showTweenDuration", &UISpellContainer::showTweenDuration)
        .Field("hideTweenDuration", &UISpellContainer::hideTweenDuration)
        .Field("easeType", &UISpellContainer::easeType);
}

void UISpellContainer::Awake() {
    spellBg = Owner().Require("../Bg")->Require<Image>();
    spellImage = Owner().Require("../Bg/Image")->Require<Image>();
    SetFilled(false);
    // This empties the slot without dropping the spell into the world; only a replacement in
    // AddOneSpell does that.
    events::InitializePlayerOwnedSpells.Listen(this, &UISpellContainer::RemoveAddedSpell);
    events::FlashCurrentSpell.Listen(this, [this](int id) {
        if (id == ownedSpellID) spellImage->Require<UISimpleFlash>()->Flash();
    });
    events::PlayerActivateOneSpell.Listen(this, [this](int id) {
        // Every slot hears the event, so each compares the ID with its own.
        if (id == ownedSpellID) SpellShows();
    });
}

void UISpellContainer::AddOneSpell(const Spells& spell) {
    SpellHandler& handler = *SpellHandler::Instance();
    if (ownedSpellID != 0) {
        // The old ID is needed for the drop and for the handler's list, so RemoveAddedSpell, which
        // sets it to 0, comes last.
        handler.InstantiateSpell(PlayerManager::Instance()->PlayerPosition(), ownedSpellID, {});
        std::erase(handler.currentSpell, ownedSpellID);
        RemoveAddedSpell();
    }
    ownedSpellID = spell.ID;
    spellImage->sprite = Assets::Get<Sprite>(spell.icon);
    spellBg->sprite = SpellRecognize::Instance()->FitSpellBackground(spell);
    SetFilled(true);
    events::AddOneSpellToSpellDisplay.Emit(spell.ID);
    handler.currentSpell.push_back(spell.ID);
    GameHandler::Instance()->AddToCollections(spell.ID);
}

void UISpellContainer::RemoveAddedSpell() {
    if (ownedSpellID == 0) return;
    // Listeners are told by sprite, so this must happen while the image still holds the old
    // spell's.
    events::RemoveOneSpellFromSpellDisplay.Emit(spellImage->sprite);
    SetFilled(false);
    // Kept in a local because the slot already counts as empty when the pattern is removed.
    const int spellID = ownedSpellID;
    ownedSpellID = 0;
    SpellRecognize::Instance()->RemoveSpellPattern(spellID);
}

void UISpellContainer::SetFilled(bool filled) {
    Require<Image>()->sprite = filled ? containerOnSprite : containerOffSprite;
    spellBg->color = spellImage->color = filled ? Color::White() : Color::Clear();
}

void UISpellContainer::SpellShows() {
    // A spell drawn again during the movement starts a new lift from the current height, without
    // the old tween pulling at the same frame.
    Tweens::Kill(spellBg->Owner());
    MoveFrameTo(LIFTED_HEIGHT, showTweenDuration).OnComplete(*this, [this] {
        MoveFrameTo(RESTING_HEIGHT, hideTweenDuration);
    });
}

Tween UISpellContainer::MoveFrameTo(float height, float duration) const {
    GameObject& frame = spellBg->Owner();
    return Tweens::MoveLocal(frame, {frame.LocalPosition().x, height}, duration).With(easeType);
}

void UISpellContainerCtrl::Describe(Type<UISpellContainerCtrl>& type) {
    type.Field("spellContainers", &UISpellContainerCtrl::spellContainers);
}

void UISpellContainerCtrl::Check() {
    // Acquire uses a position in `TRIGGER_TYPES` as an index into the slots, so the two sizes must
    // agree.
    if (spellContainers.size() != TRIGGER_TYPES.size())
        throw ContentError("spellContainers needs one slot for each trigger type");
}

void UISpellContainerCtrl::Awake() {
    events::PlayerAddOneToOwnedSpells.Listen(this, &UISpellContainerCtrl::PlayerAddOneToOwnedSpells);
    events::BuySpellFromShop.Listen(this, [this](Ref<ShopItemCtrl> offer) {
        // The purchase is completed only if the spell was taken, so one that already lies in a
        // slot is not paid for.
        if (Acquire(offer->ID())) UIMoneyCtrl::CompletePurchase(*offer);
    });
}

void UISpellContainerCtrl::PlayerAddOneToOwnedSpells(int id, Ref<GameObject> pickUp) {
    // A spell that is refused leaves its pick-up lying and does not touch the challenge room.
    if (!Acquire(id)) return;
    Destroy(pickUp);
    events::CheckToActivateChallengeRoom.Emit();
}

bool UISpellContainerCtrl::Acquire(int id) {
    if (std::ranges::count(spellContainers, id, &UISpellContainer::OwnedSpellID) > 0) return false;
    const Spells& spell = RequireRow<Spells>(id);
    const auto type = std::ranges::find(TRIGGER_TYPES, spell.triggerType);
    // The third trigger type fills slot 2, for instance. A type outside the list fills no slot,
    // but the spell is still equipped and announced below.
    if (type != TRIGGER_TYPES.end()) spellContainers[type - TRIGGER_TYPES.begin()]->AddOneSpell(spell);
    SpellHandler::Instance()->EquipSpell(spell);
    events::AddSpellToRecongnizer.Emit(id);
    return true;
}

}  // namespace cinnabar
