#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class SpriteRenderer;

/// The talismans to put on show.
struct SpellCollection {
    /// The save store's "SpellCollection", or else every talisman that the player has ever owned.
    static SpellCollection Load();

    std::vector<int> spells;
};

/// A stand at home, named by a talisman's ID. It shows that talisman if it is in the collection.
class SpellDisplayCtrl : public Component {
public:
    static void Describe(Type<SpellDisplayCtrl>& type);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void UpdateSpellDisplay(const SpellCollection& collection);

private:
    Ref<SpriteRenderer> sprite, spellBg;
    int id = 0;
    bool isCollected = false;
};

/// Fills the stands below it when it starts.
class SpellCollectionRoom : public Component {
public:
    void Start() override { UpdateCollections(); }
    void UpdateCollections();
};

}  // namespace cinnabar
