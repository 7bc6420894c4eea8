#pragma once

#include "core/ui/ui_base_panel.h"
#include "engine/ui/event_system.h"

namespace cinnabar {

class Animator;
struct DropItems;
class Image;
class Text;

/// One kind of drop item in the pouch, and how many are left. A tap plants one, if it is a seed.
class UIInventorySlot : public Component, public PointerHandler {
public:
    static void Describe(Type<UIInventorySlot>& type);
    void Start() override;
    void OnPointerClick(const Pointer&) override { ProcessInventory(); }
    void OnPointerEnter() override { highlight->SetActive(true); }
    void OnPointerExit() override { highlight->SetActive(false); }

    void InitializeSlot(const DropItems& target, int numb);
    /// Plants in the plot that the player stands on.
    void ProcessInventory();
    int AmountOwned() const { return amountOwned; }

    const DropItems* storedDropItem = nullptr;

private:
    void SetAmountOwned(int amount);

    Ref<Image> icon;
    Ref<GameObject> highlight;
    Ref<Text> amountOwnedText;
    /// The row that the slot starts with, `amountOwned` times.
    int firstID = 0;
    int amountOwned = 0;
};

/// The seed pouch, which floats over the player's head at a plot. What it holds outlasts the run.
class UIPlayerInventory : public UIBasePanel {
public:
    static void Describe(Type<UIPlayerInventory>& type);
    void Start() override;
    void LateUpdate() override;

    /// Into the slot that holds this row, or else the first empty one. Throws when there is neither.
    void AddInventory(int id, int amount);

private:
    void ShowPlayerInventory();
    void HidePlayerInventory();
    void ShowSlots() { viewportPanel->Show(); }

    Ref<Animator> animator;
    std::vector<Ref<UIInventorySlot>> slots;
    Ref<UIBasePanel> viewportPanel;
};

}  // namespace cinnabar
