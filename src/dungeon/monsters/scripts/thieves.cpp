// Monsters that take something other than hearts.

#include "core/player/player_manager.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "dungeon/monsters/scripts/scripts.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

/// Swallows the part of a talisman that touches its collider.
class MonsterSkill70020 : public Component {
public:
    static void Describe(Type<MonsterSkill70020>& type) {
        type.Field("onEaten", &MonsterSkill70020::onEaten);
    }
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("SpellAttackEffect")) return;
        Log::Info("{}", other.Owner().Name());
        Destroy(other.Owner());
        onEaten.Invoke();
    }

private:
    EventList onEaten;
};

/// Steals coins, loses one at every rush, and gives back the rest when it is gone.
class MonsterSkill21 : public Component {
public:
    static void Describe(Type<MonsterSkill21>& type) {
        type.Field("moneyHad", &MonsterSkill21::moneyHad)
            .Field("spriteSpeed", &MonsterSkill21::spriteSpeed)
            .Method("Steal", &MonsterSkill21::Steal)
            .Method("Rush", &MonsterSkill21::Rush)
            .Method("RushOver", &MonsterSkill21::RushOver);
    }
    void Awake() override { mc = Owner().GetInParents<MonsterCtrl>(); }
    void Start() override { ori = Movement(); }
    void Update() override {
        if (isSprint && !mc->IsForwardGround()) Movement() = {};
    }
    // The purse is emptied, because a thief that a talisman swallows comes back and is disabled again.
    void OnDisable() override {
        const int purse = moneyHad;
        moneyHad = 0;
        Pay(purse);
    }

    void Steal() {
        if (PlayerManager::Instance()->Money() <= 0) return;
        Pay(-1);
        ++moneyHad;
    }
    void Rush() {
        SetSprint(true, mc->FaceDir() * spriteSpeed);
        if (moneyHad > 0) --moneyHad;
    }
    void RushOver() { SetSprint(false, ori); }

private:
    static void Pay(int coins) {
        const auto player = PlayerManager::Instance();
        player->SetMoney(player->Money() + coins);
    }
    void SetSprint(bool sprints, Vec2 movement) {
        isSprint = sprints;
        mc->SetGraphicsRotator(!sprints);
        Movement() = movement;
    }
    Vec2& Movement() const { return mc->characterActions.movement; }

    int moneyHad = 1;
    float spriteSpeed = 4;

    Ref<MonsterCtrl> mc;
    bool isSprint = false;
    /// The movement input at the start.
    Vec2 ori{};
};

}  // namespace

void RegisterThieves(Registry& registry) {
    registry.Add<MonsterSkill70020>("MonsterSkill70020").Add<MonsterSkill21>("MonsterSkill21");
}

}  // namespace cinnabar
