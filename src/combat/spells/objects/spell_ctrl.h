#pragma once

#include "combat/spells/objects/can_use_spell.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"

namespace cinnabar {

/// Places a spell object, once.
class IAppearSpell : public Component {
public:
    virtual void AppearSpell() = 0;
};

/// Moves a spell object.
class ITickSpell : public Component {
public:
    virtual void StartTick() {}
    virtual void Tick() = 0;
};

/// Ends a spell object.
class IDisappear : public Component {
public:
    virtual void Disappear() = 0;
};

/// The life of a spell object: it appears, ticks for `lifeTime` seconds and disappears, each step by the
/// component of that kind beside this one, if there is one.
class SpellCtrl : public Component {
public:
    static void Describe(Type<SpellCtrl>& type);
    void OnEnable() override;
    void Update() override;

    /// Begins the life. `caster` may be empty.
    void Initilization(Ref<ICanUseSpell> caster);
    /// The caster's object; empty without a caster.
    Ref<GameObject> Creater() const;

    /// These only switch the ticking; the life runs on.
    void TickCtrl(bool isTicking) { isInit = isTicking; }
    void StopTick() { TickCtrl(false); }

private:
    void InstantiateSpell();
    Routine Live();

    float lifeTime = 1;
    /// Begins by itself whenever it is enabled, with no caster.
    bool autoInit = false;
    /// Whether ticking starts at once.
    bool startInit = true;
    /// When the life time is over, before the disappear step.
    EventList disappearEvent;

    Ref<ICanUseSpell> user;
    Ref<IAppearSpell> appear;
    Ref<ITickSpell> tick;
    Ref<IDisappear> disappear;
    bool isInit = false;
};

}  // namespace cinnabar
