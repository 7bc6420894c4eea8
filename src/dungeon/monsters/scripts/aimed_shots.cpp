/*
 * Attacks that aim at the player and differ in when they take their aim. The plain shot and
 * `LookAtPlayer` take it once, the homing component and the gun in every update. The blade
 * combines both: it borrows a `TrackToPlay`, which it keeps off while a tween moves it, and takes
 * a last aim for its lunge.
 */
#include "dungeon/monsters/scripts/aimed_shots.h"

#include "core/player/player_manager.h"
#include "dungeon/monsters/scripts/scripts.h"
#include "dungeon/monsters/tasks/monster_task.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

namespace cinnabar {
namespace {

constexpr float SHOT_LINGER_SECONDS = 0.3f;

/// Flies ahead and steers towards the player, for `dur` seconds.
class TrackToPlay : public Component {
public:
    static void Describe(Type<TrackToPlay>& type) {
        type.Field("moveSpeed", &TrackToPlay::moveSpeed)
            .Field("dur", &TrackToPlay::dur)
            .Field("rd2D", &TrackToPlay::rd2D);
    }
    void Start() override { Destroy(Owner(), dur); }
    void Update() override {
        rd2D->velocity = Owner().Right() * moveSpeed;
        const float turn = TurnBetween(Owner().Rotation(), AngleToPlayer(Position()));
        // The turn is capped for each frame. In a frame of 0.02 seconds it is at most 7.2 degrees:
        // of 90 needed it makes 7.2, but of 5 needed exactly 5, so it does not swing past the
        // player.
        Owner().SetRotation(Owner().Rotation() + MoveTowards(0, turn, DEGREES_PER_SECOND * Time::Delta()));
    }
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) Destroy(Owner(), LINGER_SECONDS);
    }

private:
    static constexpr float DEGREES_PER_SECOND = 360, LINGER_SECONDS = 0.5f;

    float moveSpeed = 0, dur = 0;
    Ref<Rigidbody> rd2D;
};

/// A blade that is tossed ahead, homes, and on `Fly` lunges through the place where the player is.
class Monster70027Attack : public Component {
public:
    static void Describe(Type<Monster70027Attack>& type) {
        type.Field("rb", &Monster70027Attack::rb)
            .Field("speed", &Monster70027Attack::speed)
            .Field("tp", &Monster70027Attack::tp)
            .Method("Fly", &Monster70027Attack::Fly);
    }
    void OnEnable() override {
        // Homing writes the velocity in each update and would pull against the tween, so it waits
        // for the end of the toss.
        tp->SetEnabled(false);
        Glide(Owner().Right() * TOSS_LENGTH, TOSS_SECONDS).OnComplete(*this, [this] {
            tp->SetEnabled(true);
        });
    }
    void OnDisable() override { Tweens::Kill(Owner()); }

    // May come during the toss or the homing. A toss left running would switch the homing on again
    // when it completes.
    void Fly() {
        // Homing on, it would lunge sideways.
        Tweens::Kill(Owner());
        tp->SetEnabled(false);
        // The last homing velocity would otherwise carry the blade on while it turns.
        rb->velocity = {};
        // The way is measured as the turn begins, so a player who moves during the turn is not
        // followed.
        TurnToPlayer(Owner()).OnComplete(*this, [this, way = PlayerCentre() - Position()] {
            Glide(way, LUNGE_SECONDS).OnComplete(*this, [this] { Destroy(Owner()); });
        });
    }

private:
    static constexpr float TOSS_LENGTH = 3, TOSS_SECONDS = 0.5f, LUNGE_SECONDS = 1;

    // With a `speed` of 1.5 the toss covers 4.5 units, and a lunge at a player 4 units off covers
    // 6, ending 2 beyond. The time stays the same, so a longer way is a faster one.
    Tween Glide(Vec2 way, float seconds) {
        return Tweens::Move(Owner(), Position() + way * speed, seconds).With(Ease::InSine).OnPhysicsStep();
    }

    Ref<Rigidbody> rb;
    /// The factor on the length of both the toss and the lunge.
    float speed = 1;
    Ref<TrackToPlay> tp;
};

/// Points the object's underside at the player when it appears.
class LookAtPlayer : public Component {
public:
    // For a player straight to the right the angle is 0 and the rotation 90, which swings the
    // underside from down to right.
    void OnEnable() override { Owner().SetRotation(AngleToPlayer(Position()) + 90); }
};

/// A barrel that follows the player. Its state "Shoot" calls `Shoot` in the frame that shows the flash.
class M70065_Gun : public Component {
public:
    static void Describe(Type<M70065_Gun>& type) {
        type.Field("projectile", &M70065_Gun::projectile)
            .Field("animator", &M70065_Gun::animator)
            .Method("ShootAnim", &M70065_Gun::ShootAnim)
            .Method("Shoot", &M70065_Gun::Shoot);
    }
    void Update() override { Owner().SetRotation(AngleToPlayer(Position())); }

    void ShootAnim() {
        // Calls during the reload are dropped, not kept for later: after a shot at 10, one at 12
        // is still refused. The starting value of minus infinity lets the first call through.
        if (Time::Now() <= lastTime + RELOAD_SECONDS) return;
        lastTime = Time::Now();
        animator->Play("Shoot");
    }
    void Shoot() { Instantiate(projectile, {Position(), Owner().Rotation()}); }

private:
    static constexpr float RELOAD_SECONDS = 2;

    Asset<Template> projectile;
    Ref<Animator> animator;
    float lastTime = -INFINITY;
};

}  // namespace

void Skill70019_1::Describe(Type<Skill70019_1>& type) {
    type.Field("rb", &Skill70019_1::rb).Field("speed", &Skill70019_1::speed).Field("atk", &Skill70019_1::atk);
}

void Skill70019_1::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    PlayerManager::Instance()->PlayerDeductHP(atk);
    Destroy(Owner(), SHOT_LINGER_SECONDS);
}

void Skill70019_1::Init(Vec2 pos) {
    Owner().SetPosition(pos);
    Owner().SetRotation(AngleToPlayer(pos));
    // `Right()` follows from the rotation, so the velocity has to be set after it.
    rb->velocity = Owner().Right() * speed;
}

void RegisterAimedShots(Registry& registry) {
    registry.Add<Skill70019_1>("Skill70019_1")
        .Add<TrackToPlay>("TrackToPlay")
        .Add<Monster70027Attack>("Monster70027Attack")
        .Add<LookAtPlayer>("LookAtPlayer")
        .Add<M70065_Gun>("M70065_Gun");
}

}  // namespace cinnabar
