#pragma once

#include "dungeon/objects/key_receiver.h"

namespace cinnabar {

/// Switches its receiver on while the player stands in its trigger. Only one hint is shown in the whole game,
/// the one entered last, so that one press never acts on two things.
class InteractionHint : public Component {
public:
    static void Describe(Type<InteractionHint>& type);
    void Awake() override;
    void OnDisable() override { HideHint(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ShowHint();
    void HideHint();
    void StopMove();
    void RecoverMove();

    /// The row of what is offered.
    int id = 0;
    /// A mark that is shown until the hint first hides.
    Ref<GameObject> hintObject;
    bool hintOn = false;

private:
    /// By default the first at or below this object.
    Ref<KeyReceiver> keyReceiver;
    KeyReceiver::Target targetType = KeyReceiver::Target::None;
};

}  // namespace cinnabar
