#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class Animator;
class Text;

/// The sect's bounty record: the lasting counters, written once its scroll has unrolled.
class UiRewardRecord : public Component {
public:
    static void Describe(Type<UiRewardRecord>& type);
    /// The pause key rolls the scroll up, for it would hang above the pause menu.
    void Start() override;
    void Show();
    void Close();

private:
    Routine FillWhenUnrolled();

    Ref<Text> title, boss1, boss2, boss3, player, points;
    Ref<GameObject> panel, button;
    Ref<Animator> animator;
    RoutineHandle filling;
};

/// Inks a text in when asked.
class UIRewardCommand : public Component {
public:
    static void Describe(Type<UIRewardCommand>& type);
    void ShowText();

private:
    Ref<GameObject> text;
    Ref<Text> tMP;
};

}  // namespace cinnabar
