#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

enum class GenerationStatus;
class RuntimeDungeon;

/// Has the generator beside it try again when rooms overlap, and goes home when that keeps failing.
class DungeonLayoutCtrl : public Component {
public:
    static constexpr int MOST_ATTEMPTS = 10;

    void Awake() override;
    /// Throws the layout away and generates another.
    void ResetRooms();

private:
    void OnStatusChanged(GenerationStatus status);
    bool HasOverlap() const;

    Ref<RuntimeDungeon> runtimeDungeon;
    int failedAttempts = 0;
};

}  // namespace cinnabar
