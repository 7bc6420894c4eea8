#pragma once

#include "engine/base/color.h"
#include "engine/character/character_state.h"

namespace cinnabar {

class Animator;
class SpriteRenderer;

/// Blinks away under whoever steps into its trigger, and comes back.
class FragileBrick : public Component {
public:
    static void Describe(Type<FragileBrick>& type);
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

private:
    Routine Crumble();

    float timeToStartDisappear = 0.2f, timeToDisappear = 0.6f, timeToRecover = 2;
    int flashTimes = 5;

    Ref<Collider> cd2d;
    Ref<SpriteRenderer> sr;
    Color defaultColor;
    bool triggered = false;
};

/// Destroys its parent, the cover of a hidden area, when the player walks in.
class HiddenArea : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Throws the actors that step on it into the air.
class JumpPad : public CharacterDetector {
public:
    static void Describe(Type<JumpPad>& type);

    float speed = 30;

private:
    void ProcessEnterAction(CharacterActor& actor) override { ProcessStayAction(actor); }
    void ProcessStayAction(CharacterActor& actor) override;
};

/// Sets the trigger "PlayerOn" while an actor is on the pad.
class JumpPadAnimation : public CharacterDetector {
public:
    static void Describe(Type<JumpPadAnimation>& type);

private:
    void ProcessEnterAction(CharacterActor& actor) override { ProcessStayAction(actor); }
    void ProcessStayAction(CharacterActor& actor) override;

    Ref<Animator> animator;
};

/// Plays one of the states "Idle1" to "Idle5", so that lights do not flicker in step.
class RandomAnimatorControllerForLights : public Component {
public:
    void Start() override;
};

/// Gives the camera its own size back when the player leaves this ground.
class BackYard : public Component {
public:
    void OnCollisionExit(const Collision& collision) override;
};

/// Hangs its object on the camera, in place of the backdrop that was there.
class AttachMovingBg : public Component {
public:
    void Start() override;
};

/// Sizes its box collider by the screen.
class ColliderAutoFitCameraSize : public Component {
public:
    void Start() override;
};

}  // namespace cinnabar
