#pragma once

#include "engine/scene/event_list.h"
#include "engine/scene/template.h"
#include "engine/ui/event_system.h"

namespace cinnabar {

class Text;

/// Shows the dialogue's page in `box`. A tap on a choice takes it; one on a page without choices advances.
class DialogueView : public Component, public PointerHandler {
public:
    static void Describe(Type<DialogueView>& type);
    void Awake() override;
    void OnPointerClick(const Pointer&) override;

private:
    void Refresh();
    void AddChoiceButton();

    Ref<GameObject> box;
    Ref<Text> speaker, words;
    /// Holds the copies of `choiceButton`, which has a text and a child "Mark" for the selection.
    Ref<GameObject> choices;
    Asset<Template> choiceButton;
    /// Called for every page of words that comes up, so that turning one can be heard.
    EventList onPageShown;
    std::string shownText;
};

}  // namespace cinnabar
