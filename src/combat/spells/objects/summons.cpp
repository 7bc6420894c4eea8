#include "combat/damage/player_attack_effect.h"
#include "combat/spells/objects/families.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

/// A creature that follows the player and attacks what its areas report. It is named after its talisman's ID
/// and sits at the origin of the spell object, which it moves. Its first clip must call `Walking`.
class SummonMonsterCtrl : public Component {
public:
    static void Describe(Type<SummonMonsterCtrl>& type) {
        type.Field("smoothTime", &SummonMonsterCtrl::smoothTime)
            .Field("attackingCD", &SummonMonsterCtrl::attackingCD)
            .Field("attackEffect", &SummonMonsterCtrl::attackEffect)
            .Method("Walking", &SummonMonsterCtrl::Walking)
            .Method("Disappear", &SummonMonsterCtrl::Disappear)
            .Method("Destroy", &SummonMonsterCtrl::Destroy);
    }

    void OnEnable() override {
        const auto player = PlayerManager::Instance();
        const Spells* spell = FindRow<Spells>(std::atoi(Owner().Name().c_str()));
        if (!spell) throw ContentError("a summoned creature must be named after its talisman's ID");
        target = player->playerCtrl->followerPos;
        animator = Require<Animator>();
        sr = Require<SpriteRenderer>();
        Invoke("Disappear", player->AdditionalSpellAttackPower + spell->expireCondition);
    }

    void LateUpdate() override {
        if (!walking) return;
        if (!target) return;
        if (Time::Delta() == 0) return;
        const Vec2 goal = target->Position();
        sr->flipX = goal.x < Position().x;
        const bool isMoving = Distance(Position(), goal) > NEAR;
        animator->SetBool("isMoving", isMoving);
        if (isMoving)
            Owner().Parent()->SetPosition(SmoothDamp(Position(), goal, velocity, smoothTime, Time::Delta()));
    }

    /// Plays the state that is named after the area's object.
    void RegisterAttackArea(Collider& area) {
        if (!BeginAttack()) return;
        Require<PlayerAttackEffectCtrlBase>()->SetAttackArea(area);
        animator->Play(area.Owner().Name());
    }

    void InstantiateAttackEffect(Vec2 pos) {
        if (!BeginAttack()) return;
        sr->flipX = pos.x < Position().x;
        animator->SetTrigger("Attack");
        Instantiate(attackEffect, {pos, Random().Range(-180, 180)});
    }

    void Walking() { walking = true; }

    void Disappear() {
        // Or the next attack would break off the farewell, and the creature stay for good.
        CancelInvoke("Walking");
        walking = false;
        animator->Play("Disappear");
    }

    void Destroy() { cinnabar::Destroy(Owner().Parent()); }

private:
    static constexpr float NEAR = 1.5f;

    /// False while the creature is not ready.
    bool BeginAttack() {
        if (!walking) return false;
        walking = false;
        Invoke("Walking", attackingCD);
        return true;
    }

    float smoothTime = 0.5f;
    /// How long it stands still from the start of an attack.
    float attackingCD = 2.5f;
    Asset<Template> attackEffect;

    Ref<GameObject> target;
    Ref<Animator> animator;
    Ref<SpriteRenderer> sr;
    Vec2 velocity{};
    bool walking = false;
};

/// Below a creature: a monster in this trigger is attacked with `targetArea`.
class DetectToAttack : public Component {
public:
    static void Describe(Type<DetectToAttack>& type) {
        type.Field("targetArea", &DetectToAttack::targetArea);
    }

    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }

    void OnTriggerStay(Collider& other) override {
        if (other.HasTag("Monster"))
            Owner().GetInParents<SummonMonsterCtrl>()->RegisterAttackArea(*targetArea);
    }

private:
    Ref<Collider> targetArea;
};

/// Below a creature: a monster in this trigger is struck from afar.
class DetectToInstantiateEffect : public Component {
public:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }

    void OnTriggerStay(Collider& other) override {
        // At the middle of the body: a monster's own place is at its feet.
        if (other.HasTag("Monster"))
            Owner().GetInParents<SummonMonsterCtrl>()->InstantiateAttackEffect(other.Bounds().Centre());
    }
};

}  // namespace

void RegisterSummons(Registry& registry) {
    registry.Add<SummonMonsterCtrl>("SummonMonsterCtrl")
        .Add<DetectToAttack>("DetectToAttack")
        .Add<DetectToInstantiateEffect>("DetectToInstantiateEffect");
}

}  // namespace cinnabar
