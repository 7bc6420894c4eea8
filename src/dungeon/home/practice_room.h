#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// Lends endless SP and every talisman ever collected. The player leaves with what was brought in.
class PracticeRoom : public Component {
public:
    static void Describe(Type<PracticeRoom>& type);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void ShowCollectedSpells() const;
    void RestoreWeapon() const;
    void RestoreSpells() const;

    /// Holds one inactive spawner for each talisman.
    Ref<GameObject> spells;
    bool isPlayerIn = false;
    /// The IDs of what was brought in; the weapon is 0 for bare hands.
    int weapon = 0;
    std::vector<int> currentList;
};

}  // namespace cinnabar
