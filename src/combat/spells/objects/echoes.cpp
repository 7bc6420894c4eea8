#include "combat/spells/objects/families.h"
#include "core/framework/input_manager.h"
#include "core/player/player_manager.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

InputAction& MainAttack() {
    return *InputManager::Instance()->PlayerMainAttack;
}

/// Hears the presses of the attack button for `dur` seconds after it is enabled.
class AttackPressListener : public Component {
public:
    static void Describe(Type<AttackPressListener>& type) { type.Field("dur", &AttackPressListener::dur); }

    void OnEnable() override {
        until = Time::Deadline(dur);
        MainAttack().performed.Add(this, [this] {
            if (!until.Passed()) OnPress();
        });
    }

    void OnDisable() override { MainAttack().performed.RemoveAll(this); }

private:
    virtual void OnPress() = 0;

    float dur = 0;
    Time::Deadline until;
};

/// Every third press sends `go` flying ahead of the player.
class JianQiFu : public AttackPressListener {
public:
    static void Describe(Type<JianQiFu>& type) {
        type.Base<AttackPressListener>().Field("go", &JianQiFu::go).Field("extra", &JianQiFu::extra);
    }

private:
    static constexpr int PRESSES_PER_WAVE = 3;
    static constexpr float WAVE_SPEED = 10;

    void OnPress() override {
        if (++presses % PRESSES_PER_WAVE != 0) return;
        const Vec2 mirror{FaceDirection().x, 1};
        const auto wave = Instantiate(go, {PlayerManager::Instance()->PlayerPosition() + extra * mirror});
        wave->SetLocalScale(mirror);
        wave->Require<Rigidbody>()->velocity = FaceDirection() * WAVE_SPEED;
    }

    Asset<Template> go;
    Vec2 extra{};
    int presses = 0;
};

/// Every press wakes `go`.
class KanDaoCreater : public AttackPressListener {
public:
    static void Describe(Type<KanDaoCreater>& type) {
        type.Base<AttackPressListener>().Field("go", &KanDaoCreater::go);
    }

private:
    void OnPress() override {
        // The blade may end before its holder does.
        if (go) go->SetActive(true);
    }

    Ref<GameObject> go;
};

/// Asks the tree beside it for an attack while the button is down, as a weapon does.
class SpellAttackOnWeapon : public Component {
public:
    void Start() override { tree = Require<BehaviorTree>(); }

    void Update() override {
        if (MainAttack().IsPressed() && !tree->Get<bool>("duringAttack")) tree->Set("attack", true);
    }

private:
    Ref<BehaviorTree> tree;
};

}  // namespace

void RegisterSpellEchoes(Registry& registry) {
    registry.Add<JianQiFu>("JianQiFu")
        .Add<KanDaoCreater>("KanDaoCreater")
        .Add<SpellAttackOnWeapon>("SpellAttackOnWeapon");
}

}  // namespace cinnabar
