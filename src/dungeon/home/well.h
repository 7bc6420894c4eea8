#pragma once

#include "engine/scene/component.h"

#include <array>

namespace cinnabar {

class Animator;
class Rigidbody;

/// Keeps its object, which is tagged "Mouse", under the pointer.
class MouseDetection : public Component {
public:
    void Update() override;
};

/// The garden's well: a press on it draws a drop of water. The weapon rests while the pointer is over it.
class Well : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool IsUnderPointer() const;
    void InstantiateWater();
    Routine WaitForRelease();

    /// A drop has been drawn, and the press is still held.
    bool switchOn = false;
};

/// A drop that follows the pointer until it is let go, and waters the plot that it touches.
class PlantWater : public Component {
public:
    enum class FollowType { Transform, Rigidbody2D };
    friend constexpr auto NamesOf(FollowType) { return std::array{"Transform", "Rigidbody2D"}; }

    static void Describe(Type<PlantWater>& type);
    void OnEnable() override;
    void OnDisable() override { Release(); }
    void Update() override { Follow(FollowType::Rigidbody2D); }
    void LateUpdate() override { Follow(FollowType::Transform); }
    void OnTriggerEnter(Collider& other) override;

    /// Breaks where it is.
    void End();

private:
    void Follow(FollowType step);
    void Release();

    FollowType followType = FollowType::Transform;
    Ref<Rigidbody> rb2d;
    Ref<Animator> animator;
    bool isReleased = false;
};

}  // namespace cinnabar
