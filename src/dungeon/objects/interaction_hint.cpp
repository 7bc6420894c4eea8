#include "dungeon/objects/interaction_hint.h"

#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace cinnabar {

void InteractionHint::Describe(Type<InteractionHint>& type) {
    type.Field("id", &InteractionHint::id)
        .Field("hintObject", &InteractionHint::hintObject)
        .Field("keyReceiver", &InteractionHint::keyReceiver)
        .Field("targetType", &InteractionHint::targetType)
        .Method("HideHint", &InteractionHint::HideHint)
        .Method("StopMove", &InteractionHint::StopMove)
        .Method("RecoverMove", &InteractionHint::RecoverMove);
}

void InteractionHint::Awake() {
    if (!keyReceiver) keyReceiver = Owner().GetInChildren<KeyReceiver>();
}

void InteractionHint::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) ShowHint();
}

void InteractionHint::OnTriggerStay(Collider& other) {
    if (!other.HasTag("Player")) return;
    const Ref<InteractionHint> current = DungeonManager::Instance()->CurrentInteractionHint();
    if (current && current.Get() != this) return HideHint();
    ShowHint();
}

void InteractionHint::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player")) HideHint();
}

void InteractionHint::ShowHint() {
    if (std::exchange(hintOn, true)) return;
    // First, or the hint that gives way would take the button with it.
    DungeonManager::Instance()->SetCurrentInteractionHint(this);
    if (keyReceiver) keyReceiver->SetEnabled(true);
    if (targetType != KeyReceiver::Target::PickUp) return;
    events::ShowDetails.EmitFrom(Owner(), Owner().Tag(), id);
    events::ShowInteractButton.Emit();
}

void InteractionHint::HideHint() {
    if (!std::exchange(hintOn, false)) return;
    if (hintObject) hintObject->SetActive(false);
    if (keyReceiver) keyReceiver->SetEnabled(false);
    DungeonManager::Instance()->SetCurrentInteractionHint(nullptr);
    events::HideDetails.Emit();
    if (Owner().HasTag("Spell")) events::SpellReplacementEnd.Emit();
}

void InteractionHint::StopMove() {
    InputManager::Instance()->playerInput->DeactivateInput();
}

void InteractionHint::RecoverMove() {
    InputManager::Instance()->playerInput->ActivateInput();
}

}  // namespace cinnabar
