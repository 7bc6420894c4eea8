#pragma once

#include "engine/behaviour/task.h"

#include <map>

namespace cinnabar {

/// A tree as content wrote it. Its tasks refer to objects, so each component builds its own from this.
struct TreeSource {
    void ReadFrom(const Value& value, const ReadContext& context);

    Value variables;
    Value root;
};

/// Ticks a tree once a frame from its `Start` on, and begins again in the frame after the root has finished.
/// It starts over when the object is deactivated, and only pauses when the component is disabled.
class BehaviorTree : public Component {
public:
    static void Describe(Type<BehaviorTree>& type);
    void OnLoaded() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Ends the running tasks, so that the next tick begins at the root. The variables keep their values.
    void Restart();

    bool Has(std::string_view name) const { return variables.contains(name); }
    /// These are ready before any `Awake`. They throw on an unknown name, and on a variable of another kind.
    template <class T>
    Shared<T> Variable(std::string_view name) const {
        return {name, Lookup(name)};
    }
    template <class T>
    T Get(std::string_view name) const {
        return Variable<T>(name).Get();
    }
    template <class T>
    void Set(std::string_view name, T value) {
        Variable<T>(name).Set(std::move(value));
    }
    void Set(std::string_view name, const char* text) { Set<std::string>(name, text); }

    /// Seconds of game time for which the tree has run.
    double Clock() const { return clock; }
    /// Such as "Selector > When $getHit > PlayState Hit"; empty when nothing runs.
    std::string RunningTask() const;

private:
    friend class BehaviorTrees;
    friend class Branch;
    friend class TreeBuilder;

    const std::shared_ptr<TreeValue>& Lookup(std::string_view name) const;
    bool IsHalted() const { return restartDue || !IsRunning(); }
    void Tick();
    void FixedTick();
    /// Carries out the restart or pause that is due, unless a task is in the middle of a call.
    void Settle();

    Asset<TreeSource> source;
    /// First values in place of the tree's own.
    Value overrides;

    std::map<std::string, std::shared_ptr<TreeValue>, std::less<>> variables;
    Branch root;
    /// In the order in which they started.
    std::vector<Task*> runningTasks;
    double clock = 0;
    bool hasStarted = false;
    bool isListed = false;
    bool isPaused = false;
    bool isBusy = false;
    bool restartDue = false;
};

}  // namespace cinnabar
