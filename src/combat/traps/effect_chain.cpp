/*
 * Creates one object for each template in a list, all at the same place. The public methods differ
 * in the range of angles that they hand to `InstantiateTurned`, not in the place.
 */
#include "combat/traps/effect_chain.h"

#include "engine/base/random.h"
#include "engine/scene/type.h"

namespace cinnabar {

void EffectChain::Describe(Type<EffectChain>& type) {
    type.Field("newGameObjects", &EffectChain::newGameObjects)
        .Field("minMaxDegree", &EffectChain::minMaxDegree)
        .Field("targetPlace", &EffectChain::targetPlace)
        .Method("InstantiateNewGameObjectsWithRandomForce",
                &EffectChain::InstantiateNewGameObjectsWithRandomForce)
        .Method("InstantiateNewGameObjects", &EffectChain::InstantiateNewGameObjects)
        .Method("InstantiateAtSpecificPlace", &EffectChain::InstantiateAtSpecificPlace);
}

void EffectChain::InstantiateTurned(Vec2 degrees) {
    const Vec2 place = targetPlace ? targetPlace->Position() : Position();
    // The angle is rolled anew for each object. A range of {0, 0} leaves them all unturned.
    for (const auto& source : newGameObjects)
        InstantiateAsync(source, {place, Random().Range(degrees.x, degrees.y)});
}

}  // namespace cinnabar
