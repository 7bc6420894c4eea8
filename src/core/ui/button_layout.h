#pragma once

#include "core/ui/ui_base_panel.h"
#include "engine/ui/event_system.h"

namespace cinnabar {

/// Something whose place the player chooses. It never leaves its parent's box, which is the screen.
class MovableButton : public Component {
public:
    static void Describe(Type<MovableButton>& type);

protected:
    /// Stays where it is when nothing is saved.
    void LoadPosition();
    void SavePosition() const;
    void MoveTo(Vec2 screenPoint);

private:
    /// The key under which the place is saved.
    std::string uiName;
};

/// An on-screen button that stands where the layout editor last saved it.
class UIButtonInfo : public MovableButton {
public:
    static void Describe(Type<UIButtonInfo>& type);
    void Start() override;

private:
    void AdjustButton() { LoadPosition(); }
};

/// The handle that stands for a button in the layout editor. Its place is saved as soon as it is dropped or
/// reset, so that a game ended with the editor open keeps it.
class UIPositionInfo : public MovableButton, public DragHandler {
public:
    static void Describe(Type<UIPositionInfo>& type);
    void OnLoaded() override { defaultPosition = Owner().LocalPosition(); }
    void OnBeginDrag(const Pointer& pointer) override { grip = Position() - pointer.pressPosition; }
    void OnDrag(const Pointer& pointer) override { MoveTo(pointer.position + grip); }
    void OnEndDrag(const Pointer&) override { SavePosition(); }
    float DragThreshold(float) const override { return 0; }

    void Show() { LoadPosition(); }
    void Hide() const { SavePosition(); }
    void ResetPosition();

private:
    /// As content places it.
    Vec2 defaultPosition{};
    /// From the finger to the handle's pivot.
    Vec2 grip{};
};

/// The layout editor: it pauses the game, and saves the places of the handles below it when it closes.
class UIAdjustButtonPanel : public UIBasePanel {
public:
    static void Describe(Type<UIAdjustButtonPanel>& type);
    void Awake() override { uIPositionInfos = Owner().GetAllInChildren<UIPositionInfo>(); }
    void Show() override;
    void Hide() override;
    void ResetButtons();

private:
    std::vector<Ref<UIPositionInfo>> uIPositionInfos;
};

}  // namespace cinnabar
