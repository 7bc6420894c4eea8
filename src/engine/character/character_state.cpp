/*
 * Runs a character's physics step: the brain decides, the current state may hand over to another
 * and sets the movement, and the actor carries it out. States and controller look upwards for the
 * actor and from its object downwards for the brain, so they share one set of actions. Beside
 * that, trigger contacts are passed on to detectors, and the materials of ground and volume are
 * combined into one set of multipliers.
 */
#include "engine/character/character_state.h"

#include "engine/modules.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

// Returns the first entry whose tag the collider has, or null if there is no collider or no match.
// The pointer leads into `byTag` and is good no longer than that entry.
const MovementMaterial* MaterialOf(const Ref<Collider>& collider, const Named<MovementMaterial>& byTag) {
    for (const auto& [tag, material] : byTag) {
        if (collider && collider->HasTag(tag)) return &material;
    }
    return nullptr;
}

}  // namespace

void CharacterState::Awake() {
    actor = Owner().GetInParents<CharacterActor>();
    brain = actor->Owner().GetInChildren<CharacterBrain>();
}

void CharacterStateController::Describe(Type<CharacterStateController>& type) {
    type.Field("initialState", &CharacterStateController::initialState);
}

void CharacterStateController::Awake() {
    actor = Owner().GetInParents<CharacterActor>();
    brain = actor->Owner().GetInChildren<CharacterBrain>();
}

void CharacterStateController::FixedUpdate() {
    // An actor that is not running halts the brain and the states as well as the movement.
    if (!actor->IsRunning()) return;
    const float dt = Time::Delta();
    // While the brain is off, its actions keep their last values and the states go on reading
    // them.
    if (brain->IsRunning()) brain->UpdateActions(dt);

    // The next state must agree before the current one exits, so a refused change disturbs
    // nothing. At most one change happens in a step, and the state entered is updated in that same
    // step.
    if (const auto next = current ? current->CheckExitTransition() : initialState;
        next && next->CheckEnterTransition()) {
        if (current) current->ExitBehaviour();
        current = next;
        current->EnterBehaviour();
    }
    current->UpdateBehaviour(dt);
    current->PostUpdateBehaviour();
    // States set the velocity before this line; contacts and ground from this step can be read
    // from `PostCharacterSimulation` on.
    actor->Simulate(dt);
    current->PostCharacterSimulation();
}

void CharacterGraphicsRotator::Update() {
    const Vec2 scale = Owner().LocalScale();
    // Taking the absolute value first undoes an earlier mirroring: a scale of -2 becomes 2 facing
    // right and stays -2 facing left.
    Owner().SetLocalScale({std::abs(scale.x) * actor->forward, scale.y});
}

void CharacterDetector::OnTriggerEnter(Collider& other) {
    if (const auto actor = other.Get<CharacterActor>()) ProcessEnterAction(*actor);
}

void CharacterDetector::OnTriggerStay(Collider& other) {
    if (const auto actor = other.Get<CharacterActor>()) ProcessStayAction(*actor);
}

void MovementMaterial::Describe(Type<MovementMaterial>& type) {
    type.Field("speedMultiplier", &MovementMaterial::speedMultiplier)
        .Field("accelerationMultiplier", &MovementMaterial::accelerationMultiplier)
        .Field("decelerationMultiplier", &MovementMaterial::decelerationMultiplier)
        .Field("gravityAscendingMultiplier", &MovementMaterial::gravityAscendingMultiplier)
        .Field("gravityDescendingMultiplier", &MovementMaterial::gravityDescendingMultiplier);
}

void MaterialController::Describe(Type<MaterialController>& type) {
    type.Field("surfaces", &MaterialController::surfaces).Field("volumes", &MaterialController::volumes);
}

void MaterialController::OnTriggerEnter(Collider& other) {
    // Areas without a listed tag are left out, or they would hide the volume entered before them.
    if (MaterialOf(other, volumes)) enteredVolumes.emplace_back(other);
}

void MaterialController::OnTriggerExit(Collider& other) {
    // Leaving the newest volume brings back the one entered before it, if the actor is still
    // inside that.
    std::erase(enteredVolumes, Ref<Collider>(other));
}

MovementMaterial MaterialController::Current() const {
    const MovementMaterial* volume =
        enteredVolumes.empty() ? nullptr : MaterialOf(enteredVolumes.back(), volumes);
    MovementMaterial both = volume ? *volume : MovementMaterial{};
    // Speeds multiply: 0.5 in the volume and 0.8 on the surface make 0.4. The gravity multipliers
    // come from the volume alone.
    if (const MovementMaterial* surface = MaterialOf(Require<CharacterActor>()->Ground(), surfaces)) {
        both.speedMultiplier *= surface->speedMultiplier;
        both.accelerationMultiplier *= surface->accelerationMultiplier;
        both.decelerationMultiplier *= surface->decelerationMultiplier;
    }
    return both;
}

void RegisterCharacter(Registry& registry) {
    registry.Add<CharacterActor>("CharacterActor")
        .Add<HumanBrain>("HumanBrain")
        .Add<CharacterStateController>("CharacterStateController")
        .Add<CharacterGraphicsRotator>("CharacterGraphicsRotator")
        .Add<MaterialController>("MaterialController");
}

}  // namespace cinnabar
