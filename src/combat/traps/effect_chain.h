#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace cinnabar {

/// Creates follow-up objects, each turned by an angle of its own.
class EffectChain : public Component {
public:
    static void Describe(Type<EffectChain>& type);

    void InstantiateNewGameObjectsWithRandomForce() { InstantiateTurned({0, 180}); }
    void InstantiateNewGameObjects() { InstantiateTurned(minMaxDegree); }
    void InstantiateAtSpecificPlace() { InstantiateTurned({}); }

private:
    void InstantiateTurned(Vec2 degrees);

    std::vector<Asset<Template>> newGameObjects;
    Vec2 minMaxDegree{};
    /// By default its own object.
    Ref<GameObject> targetPlace;
};

}  // namespace cinnabar
