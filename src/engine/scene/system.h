#pragma once

#include "engine/scene/ref.h"

#include <stdexcept>

namespace cinnabar {

/// The points of a frame at which systems run, in order. `Fixed` to `Contacts` are skipped while paused.
enum class Phase {
    Input,
    Handover,  ///< results of other threads, finished loads; then `Start` and `FixedUpdate`
    Fixed,     ///< whatever else moves bodies before the physics step
    Physics,
    Contacts,  ///< then `Update`
    Routines,
    Trees,
    Tweens,
    Animators,  ///< then `LateUpdate`
    Late,       ///< then freeing, and the change of scene
};

/// A part of the engine that lives as long as the world.
class System : public Object {
public:
    virtual void Run(Phase) {}
};

/// A system of which the world has one, reached by `Get()`.
template <class Self>
class Service : public System {
public:
    Service() { current = this; }
    ~Service() override { current = nullptr; }

    static bool Exists() { return current != nullptr; }
    static Self& Get() {
        if (!current) throw std::logic_error("used a service that this world does not have");
        return static_cast<Self&>(*current);
    }

private:
    static inline Service* current = nullptr;
};

}  // namespace cinnabar
