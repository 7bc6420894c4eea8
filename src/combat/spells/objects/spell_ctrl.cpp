/*
 * Runs the life of a spell object. Initilization, called from outside or by OnEnable, looks up the
 * sibling components and hands over to InstantiateSpell, which places the object, starts the
 * ticking and launches Live as a timer. Update passes frames on only while `isInit` is set, so the
 * ticking can be switched without touching that timer.
 */
#include "combat/spells/objects/spell_ctrl.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"

namespace cinnabar {

void SpellCtrl::Describe(Type<SpellCtrl>& type) {
    type.Field("lifeTime", &SpellCtrl::lifeTime)
        .Field("autoInit", &SpellCtrl::autoInit)
        .Field("startInit", &SpellCtrl::startInit)
        .Field("disappearEvent", &SpellCtrl::disappearEvent)
        .Method("TickCtrl", &SpellCtrl::TickCtrl)
        .Method("StopTick", &SpellCtrl::StopTick)
        .Method("Release", &SpellCtrl::StopTick);
}

void SpellCtrl::OnEnable() {
    if (autoInit) Initilization({});
}

void SpellCtrl::Update() {
    if (isInit && tick) tick->Tick();
}

void SpellCtrl::Initilization(Ref<ICanUseSpell> caster) {
    Log::Info("chushihua");
    user = caster;
    appear = Get<IAppearSpell>();
    tick = Get<ITickSpell>();
    disappear = Get<IDisappear>();
    InstantiateSpell();
}

Ref<GameObject> SpellCtrl::Creater() const {
    return user ? &user->GetGameObject() : nullptr;
}

void SpellCtrl::InstantiateSpell() {
    Log::Info("InstantiateSpell");
    if (appear) appear->AppearSpell();
    // Set after AppearSpell, so it overrides a TickCtrl call made in that step. StartTick below
    // runs even when this is false.
    isInit = startInit;
    if (tick) tick->StartTick();
    StartRoutine(Live());
}

Routine SpellCtrl::Live() {
    co_await Seconds(lifeTime);
    disappearEvent.Invoke();
    // Ends a second timer, if the object was initialised twice; this one runs on to its end.
    StopAllRoutines();
    if (disappear) disappear->Disappear();
}

}  // namespace cinnabar
