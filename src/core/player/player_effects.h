#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace cinnabar {

class Animator;
struct Template;

/// Hangs a mark on the player for as long as a stat is changed.
class PlayerBuffEffectCtrl : public Component {
public:
    static void Describe(Type<PlayerBuffEffectCtrl>& type);
    void ShowEffectAndStartCountDown(std::string_view field, float changeValue, float duration);

private:
    Asset<Template> buff, deBuff;
};

/// A shield that breaks at its first collision, or when its time is up.
class PlayerShieldCtrl : public Component {
public:
    static void Describe(Type<PlayerShieldCtrl>& type);
    void Start() override;
    void OnCollisionEnter(const Collision&) override { Break(); }
    /// Shots are triggers, and never collide.
    void OnTriggerEnter(Collider& other) override;
    void Break();

private:
    float shieldTime = 5;
    Ref<Animator> animator;
    bool isBroken = false;
};

/// Lets the player's clips play sounds.
class PlayerAudio : public Component {
public:
    static void Describe(Type<PlayerAudio>& type);
    void PlayAudio(const std::string& audioName);
};

}  // namespace cinnabar
