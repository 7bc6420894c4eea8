#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class CanvasGroup;
class Text;

/// Shows the lines told to the player (`Notices`) one after another, each for a few seconds of real time, so
/// that a paused game and a dialog show them too; it catches no pointer. The saves' troubles are told here
/// in the game's words.
class UINotices : public Component {
public:
    static void Describe(Type<UINotices>& type);
    void Awake() override;
    void Update() override;

private:
    Routine Show(std::string line);
    /// Widens the box up to `widest` for its longest line, then grows it downwards until every line of its
    /// text fits, with `margin` above and below.
    void FitBox();

    /// Faded in and out; its `text` holds the line.
    Ref<CanvasGroup> box;
    Ref<Text> text;
    float margin = 28;
    /// In canvas units; a notice is never narrower than the box that content gives it.
    float widest = 1400;
    float seconds = 4;
    float fadeSeconds = 0.25f;
    float shortest = 0, narrowest = 0;
    RoutineHandle showing;
};

}  // namespace cinnabar
