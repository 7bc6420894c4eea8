#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace cinnabar {

class Image;
struct Spells;
struct Sprite;

/// One slot of the loadout. Its frame, the sibling "Bg", lifts and flashes when its talisman is drawn.
class UISpellContainer : public Component {
public:
    static void Describe(Type<UISpellContainer>& type);
    void Awake() override;

    /// The talisman that was here falls to the player's feet.
    void AddOneSpell(const Spells& spell);
    /// 0 while the slot is empty.
    int OwnedSpellID() const { return ownedSpellID; }

private:
    void RemoveAddedSpell();
    void SetFilled(bool filled);
    void SpellShows();
    Tween MoveFrameTo(float height, float duration) const;

    Asset<Sprite> containerOnSprite, containerOffSprite;
    float showTweenDuration = 1;
    float hideTweenDuration = 0.5f;
    Ease easeType = Ease::OutQuad;

    Ref<Image> spellBg, spellImage;
    int ownedSpellID = 0;
};

/// The loadout, through which every talisman comes into the player's hands.
class UISpellContainerCtrl : public Component {
public:
    static void Describe(Type<UISpellContainerCtrl>& type);
    void Check() override;
    void Awake() override;

private:
    void PlayerAddOneToOwnedSpells(int id, Ref<GameObject> pickUp);
    /// False, with nothing changed, when the player has it already.
    bool Acquire(int id);

    /// In the order of `TRIGGER_TYPES`.
    std::vector<Ref<UISpellContainer>> spellContainers;
};

}  // namespace cinnabar
