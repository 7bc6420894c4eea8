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
    void Update() override;

private:
    Routine Show(std::string line);

    /// Faded in and out; its `text` holds the line.
    Ref<CanvasGroup> box;
    Ref<Text> text;
    float seconds = 4;
    float fadeSeconds = 0.25f;
    RoutineHandle showing;
};

}  // namespace cinnabar
