/*
 * Decides which of several overlapping things the player may use. Trigger enters and stays both
 * lead to Offer, which compares sideways distances with DungeonManager's current hint and then
 * calls ShowHint or HideHint. Those two switch the mark and the KeyReceiver, register or clear the
 * current hint, and send the events for details and button.
 */
#include "dungeon/objects/interaction_hint.h"

#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

#include <cmath>

namespace cinnabar {

void InteractionHint::Describe(Type<InteractionHint>& type) {
    type.Field("id", &InteractionHint::id, "ID of its kind")
        .Field("hintObject", &InteractionHint::hintObject)
        .Field("keyReceiver", &InteractionHint::keyReceiver)
        .Field("targetType", &InteractionHint::targetType)
        .Method("HideHint", &InteractionHint::HideHint)
        .Method("StopMove", &InteractionHint::StopMove)
        .Method("RecoverMove", &InteractionHint::RecoverMove);
}

void InteractionHint::Awake() {
    if (!keyReceiver) keyReceiver = Owner().GetInChildren<KeyReceiver>();
    if (hintObject) hintObject->SetActive(false);
}

void InteractionHint::Offer(const Collider& other) {
    if (!other.HasTag("Player")) return;
    const float player = other.Bounds().Centre().x;
    const Ref<InteractionHint> current = DungeonManager::Instance()->CurrentInteractionHint();
    // The one shown keeps a tie, or two things at one distance would take turns.
    const bool givesWay =
        current && current.Get() != this && current->DistanceTo(player) <= DistanceTo(player);
    // With this trigger at 4, the current one at 1 and the player at 3, the distances are 1 and 2
    // and this one takes over; at 2.5 both are 1.5 and it stays back.
    if (givesWay) return HideHint();
    ShowHint();
}

float InteractionHint::DistanceTo(float x) const {
    // Sideways only: the player reaches what stands over her feet, whether it lies on the floor or hangs
    // high.
    const Ref<Collider> area = Get<Collider>();
    if (!area) return std::abs(Position().x - x);
    return std::abs(area->Bounds().Centre().x - x);
}

void InteractionHint::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player")) HideHint();
}

void InteractionHint::ShowHint() {
    // Offer leads here again on each stay; only the first call may register and send events.
    if (hintOn) return;
    hintOn = true;
    // First, or the hint that gives way would take the button with it.
    DungeonManager::Instance()->SetCurrentInteractionHint(this);
    if (hintObject) hintObject->SetActive(true);
    if (keyReceiver) keyReceiver->SetEnabled(true);
    if (targetType != KeyReceiver::Target::PickUp) return;
    events::ShowDetails.EmitFrom(Owner(), Owner().Tag(), id);
    events::ShowInteractButton.Emit();
}

void InteractionHint::HideHint() {
    // A hint that is not shown must stop here, or it would clear the current hint and the details
    // of another.
    if (!hintOn) return;
    hintOn = false;
    if (hintObject) hintObject->SetActive(false);
    if (keyReceiver) keyReceiver->SetEnabled(false);
    DungeonManager::Instance()->SetCurrentInteractionHint(nullptr);
    events::HideDetails.Emit();
    if (Owner().HasTag("Spell")) events::SpellReplacementEnd.Emit();
}

void InteractionHint::StopMove() {
    // Lasts until RecoverMove; this class does not restore the input by itself.
    InputManager::Instance()->playerInput->DeactivateInput();
}

void InteractionHint::RecoverMove() {
    InputManager::Instance()->playerInput->ActivateInput();
}

}  // namespace cinnabar
