#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

#include <optional>

namespace cinnabar {

class Registry;
class Rigidbody;
struct Template;

/// A part of the final boss that hovers around the place where it started, and goes when he does.
class Boss3Ctrl : public Component {
public:
    static void Describe(Type<Boss3Ctrl>& type);
    void Start() override;

    /// Steers for one frame of drifting about.
    void Wander();
    /// Sets the velocity, to somewhat more than `leastSpeed`.
    void MoveToPlayer(Vec2 goal, float leastSpeed);
    void StopMove();
    /// Attacks 1 to 3, each once before any comes again; 1 is left out for a player in the other half.
    int SelectAttack();

    float attackSpeed = 0;

private:
    Ref<Rigidbody> rb;
    float speed = 0;
    /// His left, which is the right of the arena.
    bool leftHand = false;

    Vec2 oriPos{};
    std::optional<Vec2> target;
    std::vector<int> attackList;
};

/// On a flying part's drawing: calls one of `lists` from under the roof.
class Boss3AnimationEvents : public Component {
public:
    static void Describe(Type<Boss3AnimationEvents>& type);
    void Summon();

private:
    Asset<Template> spawner;
    std::vector<int> lists;
};

void RegisterFlyingPartTasks(Registry& registry);

}  // namespace cinnabar
