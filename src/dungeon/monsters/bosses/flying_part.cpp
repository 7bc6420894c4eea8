/*
 * Steers a hovering part by setting its body's velocity, and picks its attacks. Wandering and
 * attacking both go through MoveToPlayer, whose velocity stays in force until it is set again or
 * StopMove clears it. Start must run before Wander, since the drifting is centred on the position
 * stored there.
 */
#include "dungeon/monsters/bosses/flying_part.h"

#include "core/framework/events.h"
#include "core/framework/extensions.h"
#include "dungeon/monsters/monster_spawner.h"
#include "dungeon/monsters/tasks/monster_task.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr float WANDER_REACHED = 0.3f;
constexpr float SPEED_SPREAD = 2;
constexpr float SUMMONING_HEIGHT = 5;

}  // namespace

void Boss3Ctrl::Describe(Type<Boss3Ctrl>& type) {
    type.Field("rb", &Boss3Ctrl::rb)
        .Field("speed", &Boss3Ctrl::speed)
        .Field("attackSpeed", &Boss3Ctrl::attackSpeed)
        .Field("leftHand", &Boss3Ctrl::leftHand);
}

void Boss3Ctrl::Start() {
    oriPos = Position();
    events::BossDead.Listen(this, [this] { Destroy(Owner()); });
}

void Boss3Ctrl::Wander() {
    // One call does one step: pick a point, steer towards it, or on arrival forget it and stop.
    // The next point is picked on the following call.
    if (!target) {
        // The root spreads the points evenly over the disc.
        const float radius = std::sqrt(Random().Range(0, 1));
        target = oriPos + Random().Direction() * radius;
    } else if (Distance(Position(), *target) > WANDER_REACHED) {
        MoveToPlayer(*target, speed);
    } else {
        target.reset();
        StopMove();
    }
}

void Boss3Ctrl::MoveToPlayer(Vec2 goal, float leastSpeed) {
    // The speed is drawn anew at each call, so steering every frame makes it flicker between
    // leastSpeed and 2 above it.
    rb->velocity = Normalized(goal - Position()) * Random().Range(leastSpeed, leastSpeed + SPEED_SPREAD);
}

void Boss3Ctrl::StopMove() {
    rb->velocity = {};
}

int Boss3Ctrl::SelectAttack() {
    if (attackList.empty()) attackList = {1, 2, 3};
    // The arena's middle is taken to be x = 0. For the left hand, a player at x = -4 and only
    // attack 1 remaining, the list empties, is refilled with 2 and 3, and one of those is drawn.
    if (leftHand ? PlayerCentre().x < 0 : PlayerCentre().x > 0) {
        std::erase(attackList, 1);
        if (attackList.empty()) attackList = {2, 3};
    }
    const int attack = PickRandom(attackList);
    std::erase(attackList, attack);
    return attack;
}

void Boss3AnimationEvents::Describe(Type<Boss3AnimationEvents>& type) {
    type.Field("spawner", &Boss3AnimationEvents::spawner)
        .Field("lists", &Boss3AnimationEvents::lists, "Monsters")
        .Method("Summon", &Boss3AnimationEvents::Summon);
}

void Boss3AnimationEvents::Summon() {
    // The monsters come from this component's list, handed over once the spawner exists.
    const auto summons = Instantiate(spawner, {.position = Vec2(Position().x, SUMMONING_HEIGHT)});
    summons->Require<UniversalMonsterSpawner>()->monsterIDList = lists;
}

}  // namespace cinnabar
