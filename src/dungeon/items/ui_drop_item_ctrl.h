#pragma once

#include "core/framework/mono_singleton.h"

namespace cinnabar {

struct DropItems;
class Image;
class Text;

/// Takes the drop items that the player picks up: it counts keys, carries the two kinds of pill in a slot
/// each, and applies everything else at once.
class UIDropItemCtrl : public MonoSingleton<UIDropItemCtrl> {
public:
    static void Describe(Type<UIDropItemCtrl>& type);
    void Start() override;

    /// Empties the slots and the key ring.
    void InitializeUIDropItem();
    /// Carries the drop item, or else uses it; false when neither can be done.
    bool Take(int dropItemID) { return AddDropItem(dropItemID) || ProcessDropItemEffects(dropItemID); }
    /// Whether the drop item is now carried or counted.
    bool AddDropItem(int dropItemID);
    /// Whether it was used; one that would only fill what is full is refused.
    bool ProcessDropItemEffects(int dropItemID);
    /// False, with a tip, when there is none.
    bool UseKey();

    void UseDropItemGreen() { Use(green); }
    void UseDropItemBlue() { Use(blue); }
    int GreenCount() const { return green.count; }
    int BlueCount() const { return blue.count; }
    int Keys() const { return keys; }

private:
    struct Slot {
        static void Describe(Type<Slot>& type);
        void Hold(const DropItems* newRow, int newCount);

        Ref<Image> image;
        Ref<Text> text;
        const DropItems* row = nullptr;
        int count = 0;
    };

    void PickUpDropItemFromGround(int dropItemID);
    void Use(Slot& slot);
    void SetKeys(int count);

    Slot green, blue;
    int keys = 0;
};

}  // namespace cinnabar
