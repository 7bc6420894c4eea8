#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// The base of every manager. The first one to wake is the instance, and survives scene loads if it is on a
/// root object; a later one destroys its own object and runs none of its start-up.
template <class T>
class MonoSingleton : public Component {
public:
    /// Empty before the manager has woken and after it is gone.
    static Ref<T> Instance() { return instance; }

    void Awake() final {
        if (instance) return Destroy(Owner());
        instance = static_cast<T*>(this);
        if (!Owner().Parent()) Owner().SurviveSceneLoads();
        StartUp();
    }

protected:
    /// The manager's own work on waking.
    virtual void StartUp() {}

private:
    static inline Ref<T> instance;
};

}  // namespace cinnabar
