#pragma once

#include "core/framework/mono_singleton.h"

#include <array>
#include <list>

namespace cinnabar {

class SpellUser;
struct Spells;

/// In the order of the loadout.
inline constexpr std::array<std::string_view, 4> TRIGGER_TYPES{"Dash", "Jump", "Attack", "Skill"};
/// When a talisman's buffs begin: some time after its cast, or never.
inline constexpr std::array<std::string_view, 2> RELEASE_TYPES{"Instant", "OnClick"};
/// What ends a talisman's buffs: a number of deeds, or a time.
inline constexpr std::array<std::string_view, 2> EXPIRE_TYPES{"Count", "Duration"};
/// The deeds that a talisman ending after a number of them counts.
inline constexpr std::array<std::string_view, 3> COUNTED_DEEDS{"Dash", "Jump", "Click"};

/// The player's four talisman slots, the buffs of their casts, and every talisman that the dungeon drops.
class SpellHandler : public MonoSingleton<SpellHandler> {
public:
    static void Describe(Type<SpellHandler>& type);

    // The slots: spell_handler.cpp.

    /// Back to how a run begins: no talisman, no strength, no buff, nothing dropped.
    void Initialization();
    /// Binds it to the slot of its trigger type. Asking for its pattern is up to the caller.
    void EquipSpell(const Spells& spell);
    /// Whether the slot that this talisman would take holds one.
    bool CheckHaveSpell(int id) const;
    /// Empty for a word that is no trigger type.
    Ref<SpellUser> SlotFor(std::string_view triggerType) const;

    Ref<SpellUser> dashSpell, jumpSpell, attackSpell, skillSpell;
    /// The IDs in the slots, kept by the loadout.
    std::vector<int> currentSpell;
    bool isDuringAnger = false;

    // Drops: spell_drops.cpp.

    /// Of a quality rolled with the player's luck, and for an empty slot if there is one. Null only when the
    /// table has nothing to give.
    const Spells* GetRandomSpell() const;
    /// These two never drop the same talisman twice in a run, and drop nothing when none is left.
    void InstantiateRandomSpell(Vec2 targetPos, Ref<GameObject> parent);
    void InstantiateRandomSpellWithQuality(Vec2 targetPos, Ref<GameObject> parent,
                                           const std::string& quality);
    void InstantiateSpell(Vec2 targetPos, int id, Ref<GameObject> parent);

    // Buffs: spell_buffs.cpp.

    /// Starts the buffs of a cast, once its `releaseAfter` has passed. `spell` must outlive them.
    void ProcessSpell(const Spells& spell) { StartRoutine(ReleaseBuffs(&spell)); }
    /// What the `Buffs` column may name.
    static std::vector<std::string_view> BuffNames();

private:
    using Rows = std::vector<const Spells*>;

    /// The trigger types of the empty slots, or all of them when none is empty.
    std::vector<std::string_view> WantedTypes() const;
    /// What a roll of that quality may give when that type is wanted.
    static Rows Candidates(std::string_view level, std::string_view type);
    /// Whether some roll could still give a talisman that has not been dropped.
    bool CanRollNew() const;
    void DropOnce(const Spells* spell, Vec2 targetPos, Ref<GameObject> parent);

    Routine ReleaseBuffs(const Spells* spell);
    Routine HoldBuff(std::function<void()> undo, const Spells* spell);
    void EndBuffs();

    Rows instantiatedSpells;
    /// What takes each running buff back, oldest first.
    std::list<std::function<void()>> runningBuffs;
};

}  // namespace cinnabar
