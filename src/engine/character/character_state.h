#pragma once

#include "engine/character/character_actor.h"
#include "engine/character/character_brain.h"

namespace cinnabar {

/// One way of moving, on or below an actor's object. The hooks are listed in the order of a step.
class CharacterState : public Component {
public:
    void Awake() override;

    /// The state to change to, if any; it is asked in turn through `CheckEnterTransition`.
    virtual Ref<CharacterState> CheckExitTransition() { return {}; }
    virtual bool CheckEnterTransition() const { return true; }
    virtual void ExitBehaviour() {}
    virtual void EnterBehaviour() {}
    virtual void UpdateBehaviour(float dt) = 0;
    virtual void PostUpdateBehaviour() {}
    virtual void PostCharacterSimulation() {}
    /// What the state does, in a sentence.
    virtual std::string_view GetInfo() const = 0;

protected:
    const CharacterActions& Actions() const { return brain->characterActions; }

    Ref<CharacterActor> actor;

private:
    Ref<CharacterBrain> brain;
};

/// Steps the brain, the current state and the actor, once in every physics step.
class CharacterStateController : public Component {
public:
    static void Describe(Type<CharacterStateController>& type);
    void Awake() override;
    void FixedUpdate() override;

private:
    Ref<CharacterState> initialState, current;
    Ref<CharacterActor> actor;
    Ref<CharacterBrain> brain;
};

/// Mirrors its object to the side that the actor above it faces.
class CharacterGraphicsRotator : public Component {
public:
    void Awake() override { actor = Owner().GetInParents<CharacterActor>(); }
    void Update() override;

private:
    Ref<CharacterActor> actor;
};

/// A trigger area that notices actors.
class CharacterDetector : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

protected:
    virtual void ProcessEnterAction(CharacterActor&) {}
    virtual void ProcessStayAction(CharacterActor&) {}
};

/// What a floor or a body of water does to movement.
struct MovementMaterial {
    static void Describe(Type<MovementMaterial>& type);

    float speedMultiplier = 1;
    float accelerationMultiplier = 1;
    float decelerationMultiplier = 1;
    float gravityAscendingMultiplier = 1;
    float gravityDescendingMultiplier = 1;
};

/// On an actor's object: materials by the tag of the ground, and of the trigger area it is in.
class MaterialController : public Component {
public:
    static void Describe(Type<MaterialController>& type);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The surface's and the volume's together; off the ground, the volume's alone.
    MovementMaterial Current() const;

private:
    Named<MovementMaterial> surfaces, volumes;
    std::vector<Ref<Collider>> enteredVolumes;
};

}  // namespace cinnabar
