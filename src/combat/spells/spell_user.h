#pragma once

#include "combat/spells/objects/can_use_spell.h"
#include "engine/scene/component.h"

namespace cinnabar {

struct Spells;

/// One of the player's four slots: it ties its talisman to a dash, a jump or the skill button, and casts it.
class SpellUser : public Component, public ICanUseSpell {
public:
    /// The one jump talisman that is too strong for every jump.
    static constexpr int FULL_MOON = 30089;

    static void Describe(Type<SpellUser>& type);

    /// Null while the slot is empty.
    const Spells* CurrentSpell() const { return currentSpell; }
    bool IsNull() const { return !currentSpell; }
    void InitSpellUser(const Spells& targetSpell);
    /// Empties the slot; its strength stays.
    void ResetSpellUser() override;
    /// The cast of the skill slot and of the attack slot.
    void UseSpell() override;
    GameObject& GetGameObject() const override { return Owner(); }

    /// The factor, 1 to 3, on the attack of this slot's hits.
    int StrengthTime() const { return strengthTime; }
    /// Whether a raised level is waiting for its cast.
    bool IsStrength() const override { return isStrength; }
    void SetIsStrength(bool strong) override { isStrength = strong; }
    /// Raises the level for the next cast; the cast after that is back at 1.
    void StrengthSpell();
    void ResetStrength();

    /// "Dash", "Jump", "Attack" or "Skill".
    std::string spellType;

private:
    void InstantiatePrefabOnDash();
    void InstantiatePrefabOnNotGroundedJumpOnBottom();
    /// Pays, spends the strength and starts the buffs; false, with nothing changed, when SP is short.
    bool BeginCast(float reduction);
    void CreateSpellObject(Vec2 position);
    Routine ContinusUseSpell();

    const Spells* currentSpell = nullptr;
    std::function<void()> unhook;
    bool isStrength = false;
    int strengthTime = 1;
    Time::Deadline rested;
};

}  // namespace cinnabar
