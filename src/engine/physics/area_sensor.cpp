/*
 * Keeps the matching colliders that are inside, and invokes an event when the first comes and the
 * last goes.
 */
#include "engine/physics/area_sensor.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace cinnabar {

void AreaSensor::Describe(Type<AreaSensor>& type) {
    type.Field("detects", &AreaSensor::detects, "tag")
        .Field("named", &AreaSensor::named)
        .Field("onDetected", &AreaSensor::onDetected)
        .Field("onLost", &AreaSensor::onLost);
}

void AreaSensor::OnTriggerEnter(Collider& other) {
    if (!Detects(other)) return;
    // Destroyed colliders would still count, and the next one to enter would not be the first.
    std::erase_if(inside, [](const Ref<Collider>& collider) { return !collider; });
    inside.emplace_back(other);
    if (inside.size() == 1) onDetected.Invoke();
}

bool AreaSensor::Detects(const Collider& other) const {
    if (!other.HasTag(detects)) return false;
    // The tag must be on the collider's own object, but the name may be on any parent.
    for (const GameObject* holder = &other.Owner(); holder; holder = holder->Parent().Get()) {
        if (named.empty()) return true;
        if (holder->Name() == named) return true;
    }
    return false;
}

void AreaSensor::OnTriggerExit(Collider& other) {
    if (std::erase(inside, Ref<Collider>(other)) > 0 && inside.empty()) onLost.Invoke();
}

}  // namespace cinnabar
