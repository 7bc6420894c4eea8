#pragma once

#include "engine/scene/event_list.h"
#include "engine/scene/type.h"

namespace cinnabar {

/// Makes its calls when its object starts.
class StartEvent : public Component {
public:
    static void Describe(Type<StartEvent>& type) { type.Field("onStart", &StartEvent::onStart); }
    void Start() override { onStart.Invoke(); }

private:
    EventList onStart;
};

}  // namespace cinnabar
