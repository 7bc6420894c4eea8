/*
 * Creates further objects from templates: spell copies in a fan, effects on monsters, volleys off
 * a turning wheel. Some components act by themselves in engine callbacks, while others wait for a
 * method bound in Describe to be called by name. They do not call one another, and they read the
 * player's facing or the camera's view at the moment of creation. The new object gets its place
 * here, and in some cases a mirrored scale, an impulse or a caster, and then lives by its own
 * components.
 */
#include "combat/spells/objects/families.h"
#include "combat/spells/objects/spell_ctrl.h"
#include "core/framework/game_handler.h"
#include "core/player/player_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

/// Casts `count` copies of a spell object in a fan around the way the player faces.
class CreatAutoAddition : public Component, public ICanUseSpell {
public:
    static void Describe(Type<CreatAutoAddition>& type) {
        type.Field("target", &CreatAutoAddition::target)
            .Field("count", &CreatAutoAddition::count)
            .Field("shootRange", &CreatAutoAddition::shootRange)
            .Method("UseSpell", &CreatAutoAddition::UseSpell);
    }

    void Start() override { Owner().SurviveSceneLoads(); }

    bool IsStrength() const override { throw std::logic_error("only a slot can be strengthened"); }
    // Shares the refusal of IsStrength, so both throw the same error.
    void SetIsStrength(bool) override { IsStrength(); }
    GameObject& GetGameObject() const override { return Owner(); }
    void ResetSpellUser() override {}

    // A count below 2 casts a single copy at 0 degrees, whatever the facing. Otherwise the angles
    // begin half the range before the facing and advance by range / count. Facing 0 degrees with 4
    // copies over 360, that gives -180, -90, 0 and 90, so a full circle has no two copies on one
    // heading.
    void UseSpell() override {
        if (count < 2) return Cast(0);
        const float first = AngleOf(PlayerManager::Instance()->FacingDirection()) - shootRange / 2;
        for (int i = 0; i < count; ++i) Cast(first + i * shootRange / count);
    }

private:
    // The template must carry a SpellCtrl, which is told that this object, not one of the player's
    // slots, is the caster.
    void Cast(float degrees) {
        Instantiate(target, {Position(), degrees})->Require<SpellCtrl>()->Initilization(this);
    }

    Asset<Template> target;
    int count = 1;
    /// In degrees.
    float shootRange = 0;
};

// Creates `go` at a fixed offset when CreatItem is called; unlike IceHand, it ignores which way
// the player faces.
class Frog : public Component {
public:
    static void Describe(Type<Frog>& type) {
        type.Field("go", &Frog::go).Field("extra", &Frog::extra).Method("CreatItem", &Frog::CreatItem);
    }

    void CreatItem() { Instantiate(go, {Position() + extra}); }

private:
    Asset<Template> go;
    Vec2 extra{};
};

/// Creates `go` at an offset; both are mirrored when the player faces left.
class IceHand : public Component {
public:
    static void Describe(Type<IceHand>& type) {
        type.Field("go", &IceHand::go)
            .Field("extra", &IceHand::extra)
            .Method("IceExtraEffect", &IceHand::IceExtraEffect);
    }

    void IceExtraEffect() {
        // Facing left gives (-1, 1), which turns an offset of (2, 1) into (-2, 1). The same vector
        // then replaces the local scale of the copy, so a scale set in the template does not
        // survive.
        const Vec2 mirror{FaceDirection().x, 1};
        Instantiate(go, {Position() + extra * mirror})->SetLocalScale(mirror);
    }

private:
    Asset<Template> go;
    Vec2 extra{};
};

/// Creates `effect` at the feet of every monster that it passes.
class GhostHand : public Component {
public:
    static void Describe(Type<GhostHand>& type) { type.Field("effect", &GhostHand::effect); }

    void OnTriggerEnter(Collider& other) override {
        // The effect is placed once, where the monster is on entry, and a monster that leaves and
        // comes back gets another.
        if (other.HasTag("Monster")) Instantiate(effect, {other.Position()});
    }

private:
    Asset<Template> effect;
};

/// When enabled, creates an `arrow` on every monster in view.
class GodArrow : public Component {
public:
    static void Describe(Type<GodArrow>& type) {
        type.Field("laies", &GodArrow::laies)
            .Field("arrow", &GodArrow::arrow)
            .Field("extraPos", &GodArrow::extraPos);
    }

    // The view is searched once per enabling: monsters that walk in later get no arrow until this
    // is enabled again. The layer mask narrows the search before the tag decides.
    void OnEnable() override {
        for (const auto& seen : Physics::OverlapBox(GameHandler::Instance()->mainCamera->Visible(), laies)) {
            // Activated explicitly, so that a template stored inactive still yields a live arrow.
            if (seen->HasTag("Monster")) Instantiate(arrow, {seen->Position() + extraPos})->SetActive(true);
        }
    }

private:
    LayerMask laies;
    Asset<Template> arrow;
    Vec2 extraPos{};
};

/// Turns, and flings `go` off its four points every `interval`. Its parent goes after `dur` seconds.
class Wheel : public Component {
public:
    static void Describe(Type<Wheel>& type) {
        type.Field("rSpeed", &Wheel::rSpeed)
            .Field("shootSpeed", &Wheel::shootSpeed)
            .Field("interval", &Wheel::interval)
            .Field("go", &Wheel::go)
            .Field("tr1", &Wheel::tr1)
            .Field("tr2", &Wheel::tr2)
            .Field("tr3", &Wheel::tr3)
            .Field("tr4", &Wheel::tr4)
            .Field("dur", &Wheel::dur);
    }

    void Start() override {
        // The first volley comes one interval after the start, not at once.
        nextVolley = Time::Deadline(interval);
        Destroy(Owner().Parent(), dur);
    }

    void FixedUpdate() override {
        Owner().SetLocalRotation(Owner().LocalRotation() + rSpeed * Time::Delta());
        // The turning above happens in every physics step; only the shooting waits for the
        // deadline.
        if (!nextVolley.Passed()) return;
        for (const auto& point : {tr1, tr2, tr3, tr4}) Shoot(point->Position());
        // Counted from now rather than from the missed deadline, so a late step delays the
        // following volleys instead of bunching them.
        nextVolley = Time::Deadline(interval);
    }

private:
    void Shoot(Vec2 from) {
        // The spoke is turned a quarter counter-clockwise, so shots leave along the rim rather
        // than outwards. It is not normalised, so distance from the hub adds strength: a spoke of
        // (2, 0) with a shootSpeed of 3 gives an impulse of (0, 6).
        const Vec2 spoke = from - Position();
        Instantiate(go, {from})->Require<Rigidbody>()->AddImpulse(Vec2{-spoke.y, spoke.x} * shootSpeed);
    }

    /// Degrees a second.
    float rSpeed = 0;
    float shootSpeed = 0;
    float interval = 1;
    Asset<Template> go;
    Ref<GameObject> tr1, tr2, tr3, tr4;
    float dur = 0;

    Time::Deadline nextVolley;
};

/// On what a wheel flings: it does not fly for ever.
class Wheeller : public Component {
public:
    void Start() override {
        constexpr float LIFE_SECONDS = 3;
        Destroy(Owner(), LIFE_SECONDS);
    }
};

}  // namespace

void RegisterSpellEmitters(Registry& registry) {
    registry.Add<CreatAutoAddition>("CreatAutoAddition")
        .Add<Frog>("Frog")
        .Add<IceHand>("IceHand")
        .Add<GhostHand>("GhostHand")
        .Add<GodArrow>("GodArrow")
        .Add<Wheel>("Wheel")
        .Add<Wheeller>("Wheeller");
}

}  // namespace cinnabar
