#pragma once

#include "core/framework/mono_singleton.h"
#include "engine/animation/tween.h"

namespace cinnabar {

class Image;
class Text;

/// The root of the interface, and the black mask behind which the world changes.
class UIManager : public MonoSingleton<UIManager> {
public:
    static void Describe(Type<UIManager>& type);

    /// Pauses the game for the countdown that stands in for a rewarded video, then grants the award.
    void ShowADMask();

    /// Shows a line of text for a moment, in place of the one before.
    void ShowTip(const std::string& content);

    /// True from within the request for a mask until it has faded.
    bool maskBlack = false;

private:
    void StartUp() override;
    void RaiseMask(float hold, bool isLoading);
    Routine Mask(float hold, bool isLoading);
    void ReturnInput();
    Routine AdEnd();
    Routine HideTip();

    float fadeOutSc = 1.5f;
    Ref<GameObject> adPanel;
    Ref<Text> text;
    Ref<GameObject> tip;

    Ref<Image> sceneMask;
    RoutineHandle maskRoutine, tipRoutine;
    Tween fadeTween;
};

}  // namespace cinnabar
