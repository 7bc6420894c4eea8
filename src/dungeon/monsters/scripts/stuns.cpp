// Attacks that take the controls away for a moment.

#include "core/framework/extensions.h"
#include "core/framework/input_manager.h"
#include "core/framework/utilities.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_manager.h"
#include "dungeon/monsters/scripts/scripts.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr float STUN_SECONDS = 1;

void StunPlayer() {
    InputManager::Instance()->SuspendPlayerInput();
    InputManager::Instance()->RecoverPlayerInput(STUN_SECONDS);
    PlayerManager::Instance()->playerCtrl->debuff->SetActive(true);
}

/// A breath: the first of the particles beside it to touch the player costs a heart and stuns.
class Attack70023 : public Component {
public:
    void Start() override { Destroy(Owner(), LIFE_SECONDS); }
    void Update() override {
        for (const Vec2& place : Require<ParticleSystem>()->Places()) {
            for (const Ref<Collider>& touched : Physics::OverlapPoint(place, TARGETS))
                Touch(touched->Owner());
        }
    }
    void OnDisable() override { gos.clear(); }

private:
    static constexpr float LIFE_SECONDS = 3;
    /// A dash goes through unharmed.
    static constexpr auto TARGETS = LayerMask::Of(Utilities::LAYER_PLAYER);

    void Touch(Ref<GameObject> object) {
        if (!object->HasTag("Player")) return;
        if (std::ranges::count(gos, object) > 0) return;
        gos.push_back(object);
        PlayerManager::Instance()->PlayerDeductHP(1);
        StunPlayer();
    }

    /// Those already hit.
    std::vector<Ref<GameObject>> gos;
};

/// A beam from the left, right or lower edge of the screen: it aims, waits, and shoots out. It only stuns.
class Attack70024 : public Component {
public:
    static void Describe(Type<Attack70024>& type) {
        type.Field("sr", &Attack70024::sr)
            .Field("size", &Attack70024::size)
            .Field("speed", &Attack70024::speed)
            .Field("box", &Attack70024::box);
    }
    void OnEnable() override {
        SetLength(size.x);
        Owner().SetPosition(PointOnEdge());
        TurnToPlayer(Owner());
        StartRoutine(Shoot());
        Destroy(Owner(), LIFE_SECONDS);
    }
    void Update() override {
        if (shoot) SetLength(box->size.x + speed * Time::Delta());
    }
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player") && !PlayerManager::Instance()->hasDebuff) {
            PlayerManager::Instance()->hasDebuff = true;
            StunPlayer();
        }
    }

private:
    static constexpr float AIM_SECONDS = 0.5f, LIFE_SECONDS = 1;
    /// How far the beam reaches back behind its origin.
    static constexpr float BUTT = 0.5f;

    static Vec2 PointOnEdge() {
        const float along = Random().Range(0, 1);
        const std::array<Vec2, 3> edges{{{0, along}, {1, along}, {along, 0}}};
        const Rect view = ViewOfTheWorld();
        return view.min + view.Size() * PickRandom(edges);
    }
    Routine Shoot() {
        co_await Seconds(AIM_SECONDS);
        shoot = true;
    }
    void SetLength(float length) {
        box->size = {length, size.y};
        box->offset = {length / 2 - BUTT, 0};
        box->FieldsChanged();
        sr->Owner().SetLocalPose({box->offset, 0, box->size / sr->SpriteSize()});
    }

    /// On a child, which is stretched to cover the box.
    Ref<SpriteRenderer> sr;
    Vec2 size{4, 1};
    float speed = 20;
    Ref<BoxCollider> box;
    bool shoot = false;
};

/// Creates an attack that finds its own place.
class Monster70024Events : public Component {
public:
    static void Describe(Type<Monster70024Events>& type) {
        type.Field("go", &Monster70024Events::go).Method("Attack", &Monster70024Events::Attack);
    }
    void Attack() { Instantiate(go); }

private:
    Asset<Template> go;
};

}  // namespace

void RegisterStuns(Registry& registry) {
    registry.Add<Attack70023>("Attack70023")
        .Add<Attack70024>("Attack70024")
        .Add<Monster70024Events>("Monster70024Events");
}

}  // namespace cinnabar
