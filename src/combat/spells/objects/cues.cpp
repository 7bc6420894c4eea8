/*
 * Small stages and signals within a spell: raising an event on contact, switching parts on after a
 * wait, picking a clip by chance, and drawing an aiming cursor. The components do not call one
 * another and are driven by engine callbacks or by methods bound by name. Those names, like the
 * type names added at the end, are strings that content refers to, so renaming one here breaks the
 * content that uses it.
 */
#include "combat/spells/objects/families.h"
#include "core/player/player_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/event_list.h"
#include "engine/scene/registry.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

/// Raises its event when a monster or something breakable enters its trigger.
class TriggerDetection : public Component {
public:
    static void Describe(Type<TriggerDetection>& type) {
        type.Field("triggerEvent", &TriggerDetection::triggerEvent);
    }

    void OnTriggerEnter(Collider& other) override {
        // Nothing remembers earlier contacts, so two targets entering raise the event twice.
        if (IsSpellTarget(other)) triggerEvent.Invoke();
    }

private:
    EventList triggerEvent;
};

/// Switches its picture, its clip and its area on after a wait.
class DarkLight : public Component {
public:
    static void Describe(Type<DarkLight>& type) {
        type.Field("waitTime", &DarkLight::waitTime)
            .Field("sp", &DarkLight::sp)
            .Field("anim", &DarkLight::anim)
            .Field("coll", &DarkLight::coll)
            .Method("EnableSelf", &DarkLight::EnableSelf)
            .Method("DestoryAnim", &DarkLight::DestoryAnim);
    }

    // The call is made by name, so this string has to follow any renaming of EnableSelf. Nothing
    // here switches the three parts off, so they must begin disabled for the wait to be seen.
    void OnEnable() override { Invoke("EnableSelf", waitTime); }

    void EnableSelf() {
        sp->SetEnabled(true);
        anim->SetEnabled(true);
        coll->SetEnabled(true);
    }

    // Despite its name this destroys nothing: the object is deactivated and can be activated
    // again.
    void DestoryAnim() { Owner().SetActive(false); }

private:
    float waitTime = 0;
    Ref<SpriteRenderer> sp;
    Ref<Animator> anim;
    Ref<Collider> coll;
};

/// Wakes three objects, each after its own wait.
class StarContro : public Component {
public:
    static void Describe(Type<StarContro>& type) {
        type.Field("go1", &StarContro::go1)
            .Field("go2", &StarContro::go2)
            .Field("go3", &StarContro::go3)
            .Field("waitTime1", &StarContro::waitTime1)
            .Field("waitTime2", &StarContro::waitTime2)
            .Field("waitTime3", &StarContro::waitTime3);
    }

    // The three routines run side by side, so the waits all count from Start: 1, 2 and 3 wake the
    // stars after 1, 2 and 3 seconds, not after 1, 3 and 6.
    void Start() override {
        StartRoutine(EnableStar(go1, waitTime1));
        StartRoutine(EnableStar(go2, waitTime2));
        StartRoutine(EnableStar(go3, waitTime3));
    }

private:
    // The parameters are taken by value because the routine outlives the call that started it.
    static Routine EnableStar(Ref<GameObject> star, float wait) {
        co_await Seconds(wait);
        star->SetActive(true);
    }

    Ref<GameObject> go1, go2, go3;
    float waitTime1 = 0, waitTime2 = 0, waitTime3 = 0;
};

/// Tosses a coin: one time in three it plays "On", else "On_1". The clips pay out or collect.
class GetMoney : public Component {
public:
    static void Describe(Type<GetMoney>& type) {
        type.Field("anim", &GetMoney::anim).Method("ChangeMoney", &GetMoney::ChangeMoney);
    }

    void Start() override { anim->Play(Random().Below(3) == 0 ? "On" : "On_1"); }

    // The amount is signed: with 50 held, a value of -20 hands 30 to SetMoney.
    void ChangeMoney(float value) {
        const auto player = PlayerManager::Instance();
        player->SetMoney(player->Money() + value);
    }

private:
    Ref<Animator> anim;
};

/// Stands in for the system's pointer.
class SpellAimingCursor : public Component {
public:
    void OnEnable() override { Graphics::Get().cursorVisible = false; }
    // The point is worked out afresh in each update, so the cursor keeps its place on screen when
    // the camera moves under a resting mouse.
    void Update() override { Owner().SetPosition(PointerInWorld()); }
    void OnDisable() override { Graphics::Get().cursorVisible = true; }
};

}  // namespace

void RegisterSpellCues(Registry& registry) {
    registry.Add<TriggerDetection>("TriggerDetection")
        .Add<DarkLight>("DarkLight")
        .Add<StarContro>("StarContro")
        .Add<GetMoney>("GetMoney")
        .Add<SpellAimingCursor>("SpellAimingCursor");
}

}  // namespace cinnabar
