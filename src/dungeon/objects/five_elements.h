#pragma once

#include "core/player/ability_system.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"

namespace cinnabar {

/// Reacts, once, when the player casts a talisman of its element nearby. Tagged "FiveElement".
class FiveElementsIntercation : public Component {
public:
    static void Describe(Type<FiveElementsIntercation>& type);
    void Start() override;

    /// An attack has struck it, which does it no harm.
    void GetHitEffect() const;

    bool isEffect = false;

protected:
    virtual void TakeEffect();

private:
    void OnSpellCast(int id);

    SpiritAbilities TargetElement{};
    float distance = 5;
    /// How it shows that it has reacted.
    EventList onEffect;
};

/// An elemental object that yields a random weapon.
class NewBehaviourScript : public FiveElementsIntercation {
public:
    static void Describe(Type<NewBehaviourScript>& type);

private:
    void TakeEffect() override;
};

}  // namespace cinnabar
