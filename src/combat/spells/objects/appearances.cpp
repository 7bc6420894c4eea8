#include "combat/spells/objects/families.h"
#include "combat/spells/objects/spell_ctrl.h"
#include "core/framework/extensions.h"
#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "core/framework/utilities.h"
#include "core/player/player_animation_ctrl.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/character/character_actor.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

Vec2 PlayerPosition() {
    return PlayerManager::Instance()->PlayerPosition();
}

/// Empty when there is none. One that a whirlpool has swallowed is out of reach.
Ref<GameObject> RandomMonster() {
    auto monsters = DungeonManager::Instance()->Monsters;
    std::erase_if(monsters, [](const auto& monster) { return !monster || !monster->IsActive(); });
    return monsters.empty() ? nullptr : PickRandom(monsters);
}

/// At the parent's origin: where the cast put the object means nothing to its new parent.
void MoveInto(GameObject& object, GameObject& parent) {
    object.SetParent(parent, Keep::LocalPose);
    object.SetLocalPosition({});
}

/// Facing left, the object is mirrored and the whole offset turned round.
void PlaceFacing(GameObject& object, Vec2 point, Vec2 offset, Vec2 size) {
    const float side = FaceDirection().x;
    object.SetLocalScale(size * Vec2{side, 1});
    object.SetPosition(point + offset * side);
}

/// Hangs on a monster. If that is switched off, the spell's life timer stops with it, so it goes at once.
class AppearOnLivingHost : public IAppearSpell {
public:
    void OnDisable() override { Destroy(Owner(), 0); }
};

class AppearInRandomMonster : public AppearOnLivingHost {
public:
    void AppearSpell() override {
        if (const auto monster = RandomMonster()) MoveInto(Owner(), *monster);
    }
};

/// On the first target of a wide sweep ahead of the player, or else on the player's place.
class AppearOnMonster : public AppearOnLivingHost {
public:
    static void Describe(Type<AppearOnMonster>& type) {
        type.Field("targetLaies", &AppearOnMonster::targetLaies)
            .Field("offset", &AppearOnMonster::offset)
            .Field("originSize", &AppearOnMonster::originSize);
    }

    void AppearSpell() override {
        Vec2 point = PlayerPosition();
        if (const auto target = Sweep(point); target && IsSpellTarget(*target)) {
            Owner().SetParent(target->Owner());
            point = target->Position();
        }
        PlaceFacing(Owner(), point, offset, originSize);
    }

private:
    static constexpr Vec2 SWEEP_SIZE{10, 2};
    static constexpr float SWEEP_LENGTH = 80;

    Ref<Collider> Sweep(Vec2 from) const {
        // All that the box covers where it starts are equally near; of those, one in front is meant.
        auto hit =
            Physics::BoxCast(from, {0.1f, SWEEP_SIZE.y}, FaceDirection(), SWEEP_SIZE.x / 2, targetLaies);
        if (!hit) hit = Physics::BoxCast(from, SWEEP_SIZE, FaceDirection(), SWEEP_LENGTH, targetLaies);
        return hit ? hit->collider : nullptr;
    }

    LayerMask targetLaies;
    Vec2 offset{}, originSize{1, 1};
};

class AppearOnRandomMonster : public IAppearSpell {
public:
    void AppearSpell() override {
        constexpr Vec2 RAISE{0, 0.5f};
        if (const auto monster = RandomMonster()) Owner().SetPosition(monster->Position() + RAISE);
    }
};

/// Hangs on the player's feet; under the drawing, it also turns with them.
class AppearInUser : public IAppearSpell {
public:
    static void Describe(Type<AppearInUser>& type) {
        type.Field("isPlayerAnimParent", &AppearInUser::isPlayerAnimParent);
    }

    void AppearSpell() override {
        const auto player = PlayerManager::Instance();
        MoveInto(Owner(),
                 isPlayerAnimParent ? player->playerCtrl->PlayerAnim->Owner() : player->playerActor->Owner());
    }

private:
    bool isPlayerAnimParent = false;
};

/// Beside the middle of the player's body; a positive `offset.x` is behind them.
class AppearOnUser : public IAppearSpell {
public:
    static void Describe(Type<AppearOnUser>& type) {
        type.Field("offset", &AppearOnUser::offset)
            .Field("size", &AppearOnUser::size)
            .Field("lookAtPlayer", &AppearOnUser::lookAtPlayer);
    }

    void AppearSpell() override {
        const float side = FaceDirection().x;
        if (lookAtPlayer) Owner().SetLocalScale(size * Vec2{side, 1});
        Owner().SetPosition(PlayerPosition() + offset * Vec2{-side, 1});
    }

private:
    Vec2 offset{}, size{1, 1};
    bool lookAtPlayer = true;
};

/// On the floor or platform beneath the player, if one is near. A whole room's terrain is one collider, so
/// the object stands where the ray meets it rather than at that collider's origin.
class AppearOnGround : public IAppearSpell {
public:
    void OnEnable() override { AppearSpell(); }

    void AppearSpell() override {
        constexpr float DEPTH = 10;
        constexpr LayerMask FLOORS =
            LayerMask::Of(Utilities::LAYER_MINI_MAP, Utilities::LAYER_ONE_WAY_PLATFORM);
        for (const auto& hit : Physics::RaycastAll(PlayerPosition(), {0, -1}, DEPTH, FLOORS)) {
            // At distance 0 is a platform that the player is passing through.
            if (hit.distance > 0 && hit.collider->HasTag("Ground")) return Owner().SetPosition(hit.point);
        }
    }
};

class AppearOnPlayerMovement : public IAppearSpell {
public:
    void AppearSpell() override {
        Owner().SetRotation(
            Utilities::ConvertVector2ToRotation(InputManager::Instance()->PlayerMovementDirection));
    }
};

class AppearOnCamera : public IAppearSpell {
public:
    void AppearSpell() override { MoveInto(Owner(), GameHandler::Instance()->mainCamera->Owner()); }
};

class AppearOnClick : public IAppearSpell {
public:
    static void Describe(Type<AppearOnClick>& type) {
        type.Field("offset", &AppearOnClick::offset).Field("originSize", &AppearOnClick::originSize);
    }

    void AppearSpell() override { PlaceFacing(Owner(), PointerInWorld(), offset, originSize); }

private:
    Vec2 offset{}, originSize{1, 1};
};

/// Without a caster it stays where it is.
class AppearOnCreater : public IAppearSpell {
public:
    void AppearSpell() override {
        if (const auto creater = Require<SpellCtrl>()->Creater()) Owner().SetPosition(creater->Position());
    }
};

}  // namespace

void RegisterSpellAppearances(Registry& registry) {
    registry.Add<AppearInRandomMonster>("AppearInRandomMonster")
        .Add<AppearOnMonster>("AppearOnMonster")
        .Add<AppearOnRandomMonster>("AppearOnRandomMonster")
        .Add<AppearInUser>("AppearInUser")
        .Add<AppearOnUser>("AppearOnUser")
        .Add<AppearOnGround>("AppearOnGround")
        .Add<AppearOnPlayerMovement>("AppearOnPlayerMovement")
        .Add<AppearOnCamera>("AppearOnCamera")
        .Add<AppearOnClick>("AppearOnClick")
        .Add<AppearOnCreater>("AppearOnCreater");
}

}  // namespace cinnabar
