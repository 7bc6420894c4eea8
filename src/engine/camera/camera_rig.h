#pragma once

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/signal.h"

namespace cinnabar {

struct CameraRoom {
    Vec2 centre{};
    Vec2 size{};
    float transitionDuration = 0.2f;
};

/// Keeps the rig's view inside the room that its targets are in.
class CameraRooms : public Component {
public:
    /// Appends a room, numbered by the count so far, and returns that number.
    int Add(const Rect& area, float transitionDuration);
    /// Frees the view until the targets are found in a room again.
    void ExitRoom() { current = -1; }

    std::vector<CameraRoom> rooms;
    /// With the indices of the room entered and of the one left, which is -1 for none.
    Signal<int, int> transitionStarted;

private:
    friend class CameraRig;
    /// Whether `point` has left the current room for another.
    bool Enter(Vec2 point);
    Vec2 Confine(Vec2 centre, Vec2 viewSize) const;

    int current = -1;
};

/// Shakes the rig's view by named presets.
class CameraShaker : public Component {
public:
    static void Describe(Type<CameraShaker>& type);
    /// Throws on an unknown preset.
    void Shake(const std::string& preset);
    bool Has(std::string_view preset) const { return Find(preset) != nullptr; }

private:
    friend class CameraRig;
    struct Preset {
        static void Describe(Type<Preset>& type);
        float strength = 0.2f;  ///< units
        float duration = 0.2f;
    };

    const Preset* Find(std::string_view name) const;
    Vec2 NextOffset();

    Named<Preset> presets;
    Preset playing;
    float remaining = 0;
    RandomSource random;
};

/// Moves the camera beside it after its targets. There is one.
class CameraRig : public Component {
public:
    struct Target {
        Ref<GameObject> object;
        /// How much it counts on each axis.
        Vec2 influence{1, 1};
        Vec2 offset{};
    };

    static void Describe(Type<CameraRig>& type);
    static Ref<CameraRig> Instance() { return instance; }
    void Awake() override;
    void LateUpdate() override;

    const std::vector<Target>& Targets() const { return targets; }
    void AddTarget(const Target& target) { targets.push_back(target); }
    void RemoveTarget(Ref<GameObject> object);
    void CenterOnTargets();
    /// Back to the size that content gave the camera.
    void ResetSize() { camera->size = authoredSize; }

    /// The view has taken its place for this frame; what hangs on it, such as a backdrop, can follow.
    Signal<> moved;

private:
    std::optional<Vec2> Focus() const;
    void Follow(bool atOnce);

    static inline Ref<CameraRig> instance;

    /// Seconds to catch up.
    float smoothTime = 0.15f;
    /// From the targets to the point that is followed.
    Vec2 offset{};

    Ref<Camera> camera;
    float authoredSize = 0;
    std::vector<Target> targets;
    Vec2 centre{}, velocity{};
    Vec2 transitionStart{};
    float transitionLeft = 0, transitionLength = 0;
};

}  // namespace cinnabar
