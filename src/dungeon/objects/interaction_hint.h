#pragma once

#include "dungeon/objects/key_receiver.h"

namespace cinnabar {

/// Switches its receiver on and shows its mark while the player stands in its trigger, nearer to it than to
/// any other. Only one hint is shown in the whole game, so that the mark, the interaction button and a press
/// always mean the same one thing.
class InteractionHint : public Component {
public:
    static void Describe(Type<InteractionHint>& type);
    void Awake() override;
    void OnDisable() override { HideHint(); }
    void OnTriggerEnter(Collider& other) override { Offer(other); }
    void OnTriggerStay(Collider& other) override { Offer(other); }
    void OnTriggerExit(Collider& other) override;

    void ShowHint();
    void HideHint();
    void StopMove();
    void RecoverMove();

    /// The row of what is offered.
    int id = 0;
    /// The mark, or glow, that is lit exactly while this hint is shown.
    Ref<GameObject> hintObject;
    bool hintOn = false;

private:
    /// Takes over from the hint shown, unless that one lies nearer to the player.
    void Offer(const Collider& other);
    /// How far to the side of `x` its trigger's middle lies.
    float DistanceTo(float x) const;

    /// By default the first at or below this object.
    Ref<KeyReceiver> keyReceiver;
    KeyReceiver::Target targetType = KeyReceiver::Target::None;
};

}  // namespace cinnabar
