#include "combat/damage/player_attack_effect.h"
#include "combat/spells/objects/families.h"
#include "core/player/ground_detction.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// Drives the rigid body beside it.
class Mover : public Component {
public:
    void OnLoaded() override { body = Require<Rigidbody>(); }

protected:
    Ref<Rigidbody> body;
};

/// Steers into its target for as long as that exists, and then keeps its course.
class Homing : public Mover {
public:
    static void Describe(Type<Homing>& type) {
        type.Field("distance", &Homing::distance)
            .Field("moveSpeed", &Homing::moveSpeed)
            .Field("targetLayer", &Homing::targetLayer);
    }

    void FixedUpdate() override {
        if (target) body->velocity = Normalized(target->Position() - Position()) * moveSpeed;
    }

protected:
    /// The nearest within `distance`; the old target stays when there is none.
    void ChooseTarget() {
        const auto found = Physics::OverlapCircle(Position(), distance, targetLayer);
        const auto howFar = [this](const Ref<Collider>& other) {
            return Distance(Position(), other->Position());
        };
        if (!found.empty()) target = std::ranges::min(found, {}, howFar)->Owner();
    }

    Ref<GameObject> target;

private:
    float distance = 0;
    float moveSpeed = 0;
    LayerMask targetLayer;
};

/// Looks for a target whenever a monster comes into its trigger.
class AutoFindMonster : public Homing {
public:
    static void Describe(Type<AutoFindMonster>& type) { type.Base<Homing>(); }

    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Monster")) ChooseTarget();
    }
};

/// Picks its target once, and ends on the first thing it can hurt.
class GhostFire : public Homing {
public:
    static void Describe(Type<GhostFire>& type) { type.Base<Homing>(); }

    void Start() override { ChooseTarget(); }

    void FixedUpdate() override {
        constexpr float ARRIVED = 0.5f;
        Homing::FixedUpdate();
        if (target && Distance(Position(), target->Position()) <= ARRIVED) body->velocity = {};
    }

    void OnTriggerEnter(Collider& other) override {
        if (IsSpellTarget(other)) Require<Animator>()->Play("End");
        body->velocity = {};
    }
};

class FlyBack : public Mover {
public:
    static void Describe(Type<FlyBack>& type) {
        type.Field("speed", &FlyBack::speed).Method("MoveBack", &FlyBack::MoveBack);
    }

    void MoveBack() { body->velocity = -FaceDirection() * speed; }

private:
    float speed = 0;
};

/// Flies out for `lifeTime` seconds and back to the player's feet. Level with them, it destroys its parent.
class FlyBackandForth : public Mover {
public:
    static void Describe(Type<FlyBackandForth>& type) {
        type.Field("forthSpeed", &FlyBackandForth::forthSpeed)
            .Field("backSpeed", &FlyBackandForth::backSpeed)
            .Field("lifeTime", &FlyBackandForth::lifeTime)
            .Method("Fly", &FlyBackandForth::Fly);
    }

    void Fly() { StartRoutine(OutAndBack()); }

private:
    Routine OutAndBack() {
        constexpr float LEVEL = 0.05f;
        body->velocity = FaceDirection() * forthSpeed;
        co_await Seconds(lifeTime);
        while (const auto player = PlayerManager::Instance()->playerCtrl) {
            const Vec2 way = player->Position() - Position();
            if (std::abs(way.y) < LEVEL) break;
            body->velocity = Normalized(way) * backSpeed;
            co_await NextFrame();
        }
        Destroy(Owner().Parent());
    }

    float forthSpeed = 0, backSpeed = 0;
    float lifeTime = 0;
};

/// One frame's worth of an upward force.
class FlyUp : public Mover {
public:
    static void Describe(Type<FlyUp>& type) { type.Field("speed", &FlyUp::speed); }

    void OnEnable() override { body->AddImpulse({0, speed * Time::Delta()}); }

private:
    float speed = 0;
};

/// Tossed with one impulse.
class PaoPaoFu : public Mover {
public:
    static void Describe(Type<PaoPaoFu>& type) { type.Field("firstVe", &PaoPaoFu::firstVe); }

    void OnEnable() override { body->AddImpulse(firstVe); }

private:
    Vec2 firstVe{};
};

/// Pierces for `dur` seconds, then stops where it is and leaves the hurting to its "End" state.
class Ji : public Mover {
public:
    static void Describe(Type<Ji>& type) { type.Field("dur", &Ji::dur).Field("speed", &Ji::speed); }

    void OnEnable() override { StartRoutine(Fly()); }

private:
    Routine Fly() {
        body->velocity = FaceDirection() * speed;
        co_await Seconds(dur);
        Require<Animator>()->Play("End");
        Require<PlayerAttackEffectCtrlBase>()->isTrigger = false;
        body->velocity = {};
    }

    float dur = 0;
    float speed = 0;
};

/// Falls forwards at 45 degrees, and creates `go` ahead of where it lands.
class ShootingStar : public Mover {
public:
    static void Describe(Type<ShootingStar>& type) {
        type.Field("gd", &ShootingStar::gd)
            .Field("speed", &ShootingStar::speed)
            .Field("go", &ShootingStar::go)
            .Method("InactiveAnim", &ShootingStar::InactiveAnim);
    }

    void OnEnable() override { body->velocity = Vec2{FaceDirection().x, -1} * speed; }

    void Update() override {
        constexpr Vec2 BLAST_OFFSET{2, 1};
        if (!gd->touch) return;
        gd->touch = false;
        gd->stop = true;
        body->velocity = {};
        Require<Animator>()->Play("End");
        Instantiate(go, {Position() + BLAST_OFFSET * Vec2{FaceDirection().x, 1}});
    }

    void InactiveAnim() { Owner().SetActive(false); }

private:
    Ref<GroundDetction> gd;
    float speed = 0;
    Asset<Template> go;
};

}  // namespace

void RegisterSpellMovers(Registry& registry) {
    registry.Add<AutoFindMonster>("AutoFindMonster")
        .Add<GhostFire>("GhostFire")
        .Add<FlyBack>("FlyBack")
        .Add<FlyBackandForth>("FlyBackandForth")
        .Add<FlyUp>("FlyUp")
        .Add<PaoPaoFu>("PaoPaoFu")
        .Add<Ji>("Ji")
        .Add<ShootingStar>("ShootingStar");
}

}  // namespace cinnabar
