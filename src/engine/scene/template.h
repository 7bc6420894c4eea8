#pragma once

#include "engine/scene/read.h"

namespace cinnabar {

/// An object with its components and children as content describes it, with every `extends` worked in.
struct Template {
    void ReadFrom(const Value& value, const ReadContext& context);

    std::string key;
    Value body;
};

/// Where a new object goes. What is not given stays as the template has it, relative to the parent.
struct Placement {
    std::optional<Vec2> position{};  ///< in the world
    std::optional<float> rotation{};
    Ref<GameObject> parent{};
    std::optional<Vec2> scale{};
};

/// Creates the object; if it is active, `Awake` and `OnEnable` run within the call.
Ref<GameObject> Instantiate(const Asset<Template>& source, const Placement& placement = {});
Ref<GameObject> Instantiate(std::string_view key, const Placement& placement = {});

/// Creates the object on the next frame, unless the parent it was meant for is gone by then.
void InstantiateAsync(const Asset<Template>& source, const Placement& placement = {});
void InstantiateAsync(std::string key, const Placement& placement = {});
/// The same, and hands it to `done`. Nothing is created if `owner` is gone.
void InstantiateAsync(std::string key, const Placement& placement, const Object& owner,
                      std::function<void(GameObject&)> done);
void InstantiateAsync(const Asset<Template>& source, const Placement& placement, const Object& owner,
                      std::function<void(GameObject&)> done);

}  // namespace cinnabar
