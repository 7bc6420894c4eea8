#pragma once

#include "core/ui/ui_base_panel.h"
#include "engine/scene/asset.h"
#include "engine/ui/event_system.h"

namespace cinnabar {

class Image;
class OnScreenStick;
struct Sprite;

/// The on-screen controls. The interact button is there only while it would do something.
class UIInputPanel : public UIBasePanel {
public:
    static void Describe(Type<UIInputPanel>& type);
    void Awake() override;

private:
    Ref<GameObject> interactButton;
};

/// The part of the screen in which a finger brings the stick to itself and tilts it. The mouse reaches only
/// the stick's base, which stays where it stands, so that a drag anywhere else draws.
class InputArea : public Component, public PointerHandler, public DragHandler {
public:
    static void Describe(Type<InputArea>& type);
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    float DragThreshold(float) const override { return 0; }

private:
    /// The stick's base, a child of this object.
    Ref<GameObject> background;
    Ref<OnScreenStick> stick;
};

/// Changes the main button's picture while content offers an interaction.
class UIMainButtonCtrl : public Component {
public:
    static void Describe(Type<UIMainButtonCtrl>& type);
    void Awake() override;

private:
    Ref<Image> buttonImage;
    Asset<Sprite> originalImage, interactionImage;
};

}  // namespace cinnabar
