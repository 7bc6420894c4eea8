#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event_list.h"

namespace cinnabar {

/// One of a pair of doors. Without a `destination` it has a secret room built when it is first used.
class SecretDoor : public Component {
public:
    static void Describe(Type<SecretDoor>& type);

    void CheckToEnterSecretDoor();
    void TurnOnKeyReceiver() { keyReceiver->SetActive(true); }
    void TurnOffKeyReceiver() { keyReceiver->SetActive(false); }

private:
    Ref<SecretDoor> destination;
    Ref<GameObject> keyReceiver;
    /// The player has arrived at this door; is leaving by it.
    EventList OnEnter, OnExit;
};

}  // namespace cinnabar
