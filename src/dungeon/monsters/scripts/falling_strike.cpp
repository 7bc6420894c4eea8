// A strike in three stages: a mark, what falls on it from the top of the screen, and two waves along the
// floor.

#include "dungeon/monsters/scripts/scripts.h"
#include "engine/physics/physics.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

namespace cinnabar {
namespace {

/// Breaks into `gor` and `gol` on the ground.
class Monater70025Attack2 : public Component {
public:
    static void Describe(Type<Monater70025Attack2>& type) {
        type.Field("gor", &Monater70025Attack2::gor).Field("gol", &Monater70025Attack2::gol);
    }
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override {
        if (!other.HasTag("Ground")) return;
        if (Position().y > markHeight + STEP) return;
        const auto floor = Physics::Raycast(Position() + Vec2(0, STEP), {0, -1}, 2 * STEP,
                                            LayerMask::Of(other.Owner().Layer()));
        const Vec2 place = (floor ? floor->point : Position()) + WAVE_OFFSET;
        Instantiate(gor, {place, 0.f});
        Instantiate(gol, {place, 0.f});
        Destroy(Owner());
    }

    /// Ground above this does not stop it: the top of the screen usually lies in the ceiling.
    float markHeight = INFINITY;

private:
    /// No less than it falls between two contacts.
    static constexpr float STEP = 0.9f;
    static constexpr Vec2 WAVE_OFFSET{0, 0.2f};

    Asset<Template> gor, gol;
};

/// The mark: creates `go` at the top of the screen, straight above itself.
class Monster70025Attack1 : public Component {
public:
    static void Describe(Type<Monster70025Attack1>& type) {
        type.Field("go", &Monster70025Attack1::go).Method("InitGo", &Monster70025Attack1::InitGo);
    }
    void InitGo() {
        const auto created = Instantiate(go, {.position = Vec2(Position().x, ViewOfTheWorld().max.y)});
        if (const auto falling = created->Get<Monater70025Attack2>()) falling->markHeight = Position().y;
    }

private:
    Asset<Template> go;
};

/// A wave, which its clip moves on in strides.
class Monster70025Attack3 : public Component {
public:
    static void Describe(Type<Monster70025Attack3>& type) {
        type.Method("MoveToRight", &Monster70025Attack3::MoveToRight)
            .Method("MoveToLeft", &Monster70025Attack3::MoveToLeft);
    }
    void MoveToRight() { Owner().SetPosition(Position() + STRIDE); }
    void MoveToLeft() { Owner().SetPosition(Position() - STRIDE); }

private:
    static constexpr Vec2 STRIDE{2, 0};
};

}  // namespace

void RegisterFallingStrike(Registry& registry) {
    registry.Add<Monster70025Attack1>("Monster70025Attack1")
        .Add<Monater70025Attack2>("Monater70025Attack2")
        .Add<Monster70025Attack3>("Monster70025Attack3");
}

}  // namespace cinnabar
