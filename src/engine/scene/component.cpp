/*
 * Drives a component through waking, running and destruction, and manages its routines.
 * SyncRunning compares the state flags with `running` and calls OnEnable or OnDisable when they
 * differ, so code that changes a flag calls it afterwards. Routines and calls scheduled by name
 * both start in Launch; a non-empty `scheduledCall` tells the latter apart.
 */
#include "engine/scene/component.h"

#include "engine/scene/event_list.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace cinnabar {
namespace {

// Takes its parameters by value because the coroutine outlives the call that made it. A delay of 1
// and an interval of 0.5 call after about 1, 1.5 and 2 seconds; without an interval there is one
// call.
Routine CallLater(Call call, float delay, std::optional<float> interval) {
    co_await Seconds(delay);
    call();
    while (interval) {
        co_await Seconds(*interval);
        call();
    }
}

template <class Predicate>
void StopWhere(const std::vector<std::weak_ptr<RunningRoutine>>& routines, Predicate matches) {
    // Only marks the routines as over. Handles that have expired are cleared out by Launch.
    for (const auto& handle : routines) {
        if (const auto routine = handle.lock(); routine && matches(*routine)) routine->over = true;
    }
}

}  // namespace

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    SyncRunning();
}

void Component::FieldsChanged() {
    // Comes first because `enabled` is itself a described field and may be the one that was
    // written.
    SyncRunning();
    OnFieldsChanged();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Launch(std::move(routine), {});
}

void Component::StopAllRoutines() {
    StopWhere(routines, [](const RunningRoutine& routine) { return routine.scheduledCall.empty(); });
}

void Component::Invoke(std::string_view method, float delay) {
    // The Call is built before Launch looks at the owner, so a wrong method name throws here even
    // on an inactive object.
    Launch(CallLater(Call(*this, method), delay, std::nullopt), method);
}

void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
    Launch(CallLater(Call(*this, method), delay, interval), method);
}

void Component::CancelInvoke(std::string_view method) {
    StopWhere(routines, [&](const RunningRoutine& routine) {
        return method.empty() ? !routine.scheduledCall.empty() : routine.scheduledCall == method;
    });
}

std::string Component::Path() const {
    return owner->Path() + "/" + World::Current().Types().NameOf(*description);
}

RoutineHandle Component::Launch(Routine routine, std::string_view scheduledCall) {
    // Finish ends the routines before OnDisable and OnDestroy run, so a routine started from those
    // would otherwise outlive the component.
    if (dying) return {};
    if (!owner->IsActive()) return {};
    const auto launched = std::make_shared<RunningRoutine>(*this, std::move(routine));
    launched->scheduledCall = scheduledCall;
    std::erase_if(routines, [](const auto& handle) { return handle.expired(); });
    routines.push_back(launched);
    Scheduler::Get().Add(launched);
    return RoutineHandle(launched);
}

void Component::EndRoutines() {
    StopWhere(routines, [](const RunningRoutine&) { return true; });
}

void Component::Wake() {
    if (awake) return;
    if (dying) return;
    if (!owner->IsActive()) return;
    // Set before the call, so that a nested Wake does not run Awake twice. `enabled` plays no part
    // here.
    awake = true;
    Guarded(*this, [&] { Awake(); });
}

void Component::SyncRunning() {
    const bool shouldRun = awake && enabled && !dying && owner->IsActive();
    if (running == shouldRun) return;
    // Updated before the callback so that nested changes compare with the new state:
    // SetEnabled(false) within OnEnable finds `running` true and calls OnDisable.
    running = shouldRun;
    if (running) World::Current().Enlist(*this);
    Guarded(*this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (dying) return;
    // Must precede SyncRunning, which then sees that the component should not run and calls
    // OnDisable if it was running. It also turns a nested Finish away.
    dying = true;
    EndRoutines();
    SyncRunning();
    if (awake) Guarded(*this, [&] { OnDestroy(); });
    MarkDestroyed();
}

void Destroy(Ref<Component> component) {
    if (!component) return;
    if (component->dying) return;
    component->Finish();
    // The memory is released later, so a component can destroy itself from its own method.
    World::Current().FreeLater(*component);
}

}  // namespace cinnabar
