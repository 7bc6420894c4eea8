#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class CanvasGroup;

/// A panel is shown and hidden by its canvas group, so a hidden one keeps running and keeps hearing events.
class UIBasePanel : public Component {
public:
    enum class UIState { Show, Hide };

    void OnLoaded() override;
    virtual void Show();
    virtual void Hide();
    bool IsVisible() const;

    /// `Hide` at first, whatever the canvas group shows.
    UIState currentState = UIState::Hide;

protected:
    Ref<CanvasGroup> canvasGroup;

private:
    void SetState(UIState state);
};

}  // namespace cinnabar
