/*
 * Gives clips, timers and collisions simple actions to set off on effect objects, such as
 * switching, creating or destroying them and playing animator states. Describe registers the
 * methods by name, and the timed calls in here go through those same names, so a renamed method
 * needs its strings changed with it. The components keep no common state; they share only the two
 * helpers for picking a random child and for destroying a parent.
 */
#include "combat/effects/helpers.h"
#include "combat/spells/objects/spell_ctrl.h"
#include "dungeon/monsters/scripts/aimed_shots.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/event_list.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

namespace cinnabar {
namespace {

// The pick does not look at whether the child is already active, so a call may change nothing.
void ActivateRandomChild(const GameObject& parent) {
    if (const auto child = parent.Child(Random().Below(parent.ChildCount()))) child->SetActive(true);
}

// When there is a parent, its other children are destroyed along with it.
void DestroyParentOrSelf(GameObject& object) {
    Destroy(object.Parent() ? object.Parent() : object);
}

/// Operations for the events of a clip.
class AnimationEvents : public Component {
public:
    static void Describe(Type<AnimationEvents>& type) {
        type.Field("go", &AnimationEvents::go)
            .Field("template", &AnimationEvents::source)
            .Field("shootPosition", &AnimationEvents::shootPosition)
            .Method("DeactivateSelf", &AnimationEvents::DeactivateSelf)
            .Method("InitGo", &AnimationEvents::InitGo)
            .Method("ShootGo", &AnimationEvents::ShootGo)
            .Method("EnableGO", &AnimationEvents::EnableGO)
            .Method("DisaleGO", &AnimationEvents::DisaleGO)
            .Method("EnableDamage", &AnimationEvents::EnableDamage)
            .Method("DisableDamage", &AnimationEvents::DisableDamage)
            .Method("DestroyAnimation", &AnimationEvents::DestroyAnimation)
            .Method("DestroyRoot", &AnimationEvents::DestroyRoot)
            .Method("DestroySelf", &AnimationEvents::DestroySelf)
            .Method("ActivateNextSibling", &AnimationEvents::ActivateNextSibling)
            .Method("ActivateRandomSibling", &AnimationEvents::ActivateRandomSibling)
            .Method("ActivateChildren", &AnimationEvents::ActivateChildren)
            .Method("SetTimeScale", &AnimationEvents::SetTimeScale)
            .Method("PlayEndAnimationAfterSeconds", &AnimationEvents::PlayEndAnimationAfterSeconds)
            .Method("PlayOnAnimation", &AnimationEvents::PlayOnAnimation)
            .Method("PlayEndAnimation", &AnimationEvents::PlayEndAnimation)
            .Method("TriggerAnim", &AnimationEvents::TriggerAnim);
    }

    void DeactivateSelf() { Owner().SetActive(false); }
    // The new object appears at this one's position with rotation 0, however this one is turned.
    void InitGo() { Instantiate(source, {Position(), 0.f}); }
    // The template has to carry Skill70019_1, which receives the shoot position as it is at this
    // moment.
    void ShootGo() { Instantiate(source)->Require<Skill70019_1>()->Init(shootPosition->Position()); }
    void EnableGO() { go->SetActive(true); }
    void DisaleGO() { go->SetActive(false); }
    void EnableDamage() { Require<Collider>()->SetEnabled(true); }
    void DisableDamage() { Require<Collider>()->SetEnabled(false); }

    void DestroyAnimation() { DestroyParentOrSelf(Owner()); }
    /// The last of a row of siblings takes the whole effect with it.
    void DestroyRoot() { Destroy(NextSibling() ? Owner() : *Owner().Root()); }
    void DestroySelf() { Destroy(Owner()); }

    void ActivateNextSibling() {
        // The last sibling, or an object without a parent, has no next one, and the call does
        // nothing.
        if (const auto next = NextSibling()) next->SetActive(true);
    }
    void ActivateRandomSibling() {
        const auto parent = Owner().Parent();
        // An only child is left out, since the draw could find nothing but this object. With
        // several children it may still land on this one.
        if (parent && parent->ChildCount() > 1) ActivateRandomChild(*parent);
    }
    void ActivateChildren() {
        for (const auto& child : Owner().Children()) child->SetActive(true);
    }

    // Acts on the game's time and not on this object. Nothing in this class sets it back, so a
    // clip that slows time needs a later event to restore it.
    void SetTimeScale(float target) { Time::SetScale(target); }
    // The call goes by name, so the string must match the one registered in Describe.
    void PlayEndAnimationAfterSeconds(float seconds) { Invoke("PlayEndAnimation", seconds); }
    void PlayOnAnimation() { Require<Animator>()->Play("On"); }
    void PlayEndAnimation() { Require<Animator>()->Play("End"); }
    void TriggerAnim() { Require<Animator>()->SetTrigger("Hit"); }

private:
    Ref<GameObject> NextSibling() const {
        const auto parent = Owner().Parent();
        // For the last sibling the index is one past the end. Both callers read null as "no next":
        // DestroyRoot then removes the root, and ActivateNextSibling does nothing.
        return parent ? parent->Child(Owner().SiblingIndex() + 1) : nullptr;
    }

    /// What is switched on and off.
    Ref<GameObject> go;
    /// What is created.
    Asset<Template> source;
    // Used by ShootGo alone, and only for its position.
    Ref<GameObject> shootPosition;
};

// Passes events on to the Animator beside it and to a spell.
class AnimatorCtrl : public Component {
public:
    static void Describe(Type<AnimatorCtrl>& type) {
        type.Field("spellCtrl", &AnimatorCtrl::spellCtrl)
            .Method("TickCtrl", &AnimatorCtrl::TickCtrl)
            .Method("AnimTrigger", &AnimatorCtrl::AnimTrigger)
            .Method("PlayAnim", &AnimatorCtrl::PlayAnim, "state")
            .Method("DestorySelf", &AnimatorCtrl::DestorySelf)
            .Method("DestoryGameObject", &AnimatorCtrl::DestoryGameObject);
    }

    void AnimTrigger(const std::string& name) { Require<Animator>()->SetTrigger(name); }
    void PlayAnim(const std::string& name) { Require<Animator>()->Play(name); }
    // Takes the parent along when there is one, while DestoryGameObject removes this object alone.
    void DestorySelf() { DestroyParentOrSelf(Owner()); }
    void DestoryGameObject() { Destroy(Owner()); }
    // The event hands over a number: 1 passes true to the spell, 0 or a negative number passes
    // false.
    void TickCtrl(int isTick) { spellCtrl->TickCtrl(isTick > 0); }

private:
    Ref<SpellCtrl> spellCtrl;
};

/// Switches on `numb` children, picked with repeats, every `duration` seconds.
class RandomActivateChild : public Component {
public:
    static void Describe(Type<RandomActivateChild>& type) {
        type.Field("duration", &RandomActivateChild::duration)
            .Field("numb", &RandomActivateChild::numb)
            .Method("ActivateChild", &RandomActivateChild::ActivateChild);
    }
    // The first round comes at once, the next after `duration` seconds. ActivateChild is found by
    // its registered name.
    void Start() override { InvokeRepeating("ActivateChild", 0, duration); }
    void ActivateChild() {
        // Each pick is independent: with `numb` at 3, draws of 2, 0 and 2 reach just two children.
        // Nothing here switches a child off again, so one has to do that itself to be shown anew.
        for (int i = 0; i < numb; ++i) ActivateRandomChild(Owner());
    }

private:
    float duration = 1;
    int numb = 1;
};

// Runs its events when a contact begins, not while it lasts, and does not pass them the collision.
class CollisionEvent : public Component {
public:
    static void Describe(Type<CollisionEvent>& type) {
        type.Field("onCollision", &CollisionEvent::onCollision);
    }
    void OnCollisionEnter(const Collision&) override {
        // An empty list is only logged; the Invoke after it then has nothing to run.
        if (onCollision.Empty()) Log::Info("No Event Attached");
        onCollision.Invoke();
    }

private:
    EventList onCollision;
};

}  // namespace

void RegisterAnimationEvents(Registry& registry) {
    registry.Add<AnimationEvents>("AnimationEvents")
        .Add<AnimatorCtrl>("AnimatorCtrl")
        .Add<RandomActivateChild>("RandomActivateChild")
        .Add<CollisionEvent>("CollisionEvent");
}

}  // namespace cinnabar
