#include "combat/spells/objects/families.h"
#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_manager.h"
#include "core/player/player_normal_movement_state.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/character/character_actor.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

void ChangeStats(float attackPower, float critRate) {
    const auto player = PlayerManager::Instance();
    player->AttackPower += attackPower;
    player->CritRate += critRate;
    events::UpdateUIPlayerInfo.Emit();
}

/// One point of attack power for every living monster.
class FightGod : public Component {
public:
    void Update() override { SetBonus(static_cast<int>(DungeonManager::Instance()->Monsters.size())); }
    void OnDisable() override { SetBonus(0); }

private:
    void SetBonus(int count) {
        if (count != currentCount) {
            const int change = count - currentCount;
            currentCount = count;
            ChangeStats(change, 0);
        }
    }

    int currentCount = 0;
};

/// Raises attack power and crit rate while the player is near. It takes back only its own amounts, so that
/// what else changed them meanwhile stays, and takes them back when it goes, so that none is kept for good.
class StrengthDrum : public Component {
public:
    static void Describe(Type<StrengthDrum>& type) {
        type.Field("atkAmount", &StrengthDrum::atkAmount).Field("critAmount", &StrengthDrum::critAmount);
    }

    void OnEnable() override { SetGiving(true); }
    void Update() override {
        SetGiving(Distance(Position(), PlayerManager::Instance()->PlayerPosition()) <= RADIUS);
    }
    void OnDisable() override { SetGiving(false); }

private:
    static constexpr float RADIUS = 5;

    void SetGiving(bool give) {
        if (isGiving == give) return;
        isGiving = give;
        const float sign = give ? 1 : -1;
        ChangeStats(sign * atkAmount, sign * critAmount);
    }

    float atkAmount = 0, critAmount = 0;
    bool isGiving = false;
};

/// Takes the player's place: they are unseen and unhurt, and can neither dash nor jump.
class BecomeWind : public Component {
public:
    static void Describe(Type<BecomeWind>& type) { type.Field("extra", &BecomeWind::extra); }

    void OnEnable() override {
        hidden = PlayerManager::Instance()->playerActor->Owner().GetAllInChildren<SpriteRenderer>();
        std::erase_if(hidden, [](const auto& sprite) { return !sprite->Enabled(); });
        for (const auto& sprite : hidden) sprite->SetEnabled(false);
        InputManager::Instance()->SuspendDashInput();
        InputManager::Instance()->SuspendJumpInput();
        PlayerManager::Instance()->invincible = true;
    }

    void Update() override {
        // The dash that called up the wind clears the flag when it ends.
        PlayerManager::Instance()->invincible = true;
        Owner().SetPosition(PlayerManager::Instance()->PlayerPosition() + extra);
    }

    void OnDisable() override {
        for (const auto& sprite : hidden) {
            if (sprite) sprite->SetEnabled(true);
        }
        InputManager::Instance()->RecoverDashInput();
        InputManager::Instance()->RecoverJumpInput();
        PlayerManager::Instance()->invincible = false;
    }

private:
    Vec2 extra{};
    std::vector<Ref<SpriteRenderer>> hidden;
};

/// Holds the player still, also in mid-air.
class PlayerStopAir : public Component {
public:
    void Update() override {
        if (const auto actor = PlayerManager::Instance()->playerActor) actor->velocity = {};
        UseGravity(false);
    }

    void OnDisable() override { UseGravity(true); }

private:
    static void UseGravity(bool use) {
        const auto player = PlayerManager::Instance()->playerCtrl;
        if (player && player->normalMovementState)
            player->normalMovementState->verticalMovementParameters.useGravity = use;
    }
};

/// Destroys the shots and blasts that reach its trigger.
class PlayerShield : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("MonsterProjectile") || other.HasTag("Explosion")) Destroy(other.Owner());
    }
};

}  // namespace

void RegisterSpellAuras(Registry& registry) {
    registry.Add<FightGod>("FightGod")
        .Add<StrengthDrum>("StrengthDrum")
        .Add<BecomeWind>("BecomeWind")
        .Add<PlayerStopAir>("PlayerStopAir")
        .Add<PlayerShield>("PlayerShield");
}

}  // namespace cinnabar
