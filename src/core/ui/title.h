#pragma once

#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace cinnabar {

class Animator;
class CanvasGroup;
class Image;

/// The health warning, the cover and the logo, one after another; then the title screen.
class IntroCtrl : public Component {
public:
    static void Describe(Type<IntroCtrl>& type);
    /// Schedules the steps below, each by its name.
    void Start() override;

    void ShowWarming() { FadeWarming(1); }
    void HideWarming() { FadeWarming(0); }
    void ShowCoverPage();
    void HideCoverPage();
    void ShowLogo();
    void LoadGame();

private:
    void FadeWarming(float alpha);

    Ref<CanvasGroup> warming;
    Ref<Image> coverPage;
    Ref<Animator> logo;
};

/// The title screen's buttons.
class UIStartCanvas : public Component {
public:
    static void Describe(Type<UIStartCanvas>& type);
    /// At home once the tutorial has been passed, and in the tutorial until then.
    void StartGame();
    /// Always the tutorial.
    void Guid();
    void OpenGameHub();
};

/// On a text whose first link is the user agreement, and whose second is the privacy policy. The link under
/// the finger shows that it is held.
class TextLink : public Component, public PointerHandler {
public:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void OnDisable() override;
};

}  // namespace cinnabar
