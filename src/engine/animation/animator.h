#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace cinnabar {

class Animator;

/// Code that a state names under `behaviours`; each animator has its own instances.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
};

/// Plays the states of a controller on its object: frames go to the sprite renderer beside it. It starts
/// over when the object is deactivated, and only pauses when the component is disabled.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);
    Animator();
    ~Animator() override;
    void OnLoaded() override;
    void Check() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the state's first frame at once; its events start with the next animation step. A looping state
    /// that is already playing goes on. Throws on an unknown name.
    void Play(std::string_view state);
    void Restart();
    void SetController(Asset<AnimatorController> newController);
    const Asset<AnimatorController>& Controller() const { return controller; }

    /// Parameters that the controller lacks are ignored, so that one call can serve many animators.
    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view parameter) { SetFloat(parameter, 1); }

    bool HasState(std::string_view state) const { return controller && controller->Find(state) >= 0; }
    std::string_view State() const;
    /// In seconds, at the present speed.
    float StateLength();

    float speed = 1;

private:
    friend class Animators;
    struct Clip;

    std::shared_ptr<Clip> Bound(int state);
    void Enter(int state);
    void Leave();
    void Step(float dt);
    void FollowTransitions();
    /// False when an event has changed the state or switched the animator off.
    bool FireEventsUpTo(float lastFrame);
    void Show();

    Asset<AnimatorController> controller;
    /// In place of the controller's, so that one controller can serve many drawings.
    Asset<SpriteSheet> sheet;
    bool realTime = false;
    /// Off for the second of two animators that play the same states side by side.
    bool fireEvents = true;

    std::vector<AnimatorController::Parameter> parameters;
    std::vector<std::shared_ptr<Clip>> clips;
    std::shared_ptr<Clip> playing;
    float frame = 0;
    std::size_t nextEvent = 0;
    int entries = 0;
    bool isListed = false;
};

}  // namespace cinnabar
