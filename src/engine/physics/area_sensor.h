#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event_list.h"

namespace cinnabar {

/// Tells when the first object with its tag comes into its trigger, and when the last one has left. It may
/// also ask for a name, which the object or one that holds it must bear.
class AreaSensor : public Component {
public:
    static void Describe(Type<AreaSensor>& type);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Detects(const Collider& other) const;

    std::string detects = "Player", named;
    EventList onDetected, onLost;
    std::vector<Ref<Collider>> inside;
};

}  // namespace cinnabar
