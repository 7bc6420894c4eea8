#pragma once

#include "engine/input/actions.h"
#include "engine/scene/event_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace cinnabar {

class ConversationTrigger;

/// The named variables that conversations read, and the conversation under way.
class Dialogue : public Service<Dialogue> {
public:
    /// A bool is 0 or 1, and what was never set is 0.
    int Variable(std::string_view name) const;
    void SetVariable(const std::string& name, int value) { variables[name] = value; }

    /// The action registered as "Interact" advances conversations.
    void RegisterAction(const std::string& name, Ref<InputAction> action);
    void UnregisterAction(const std::string& name);

    /// Does nothing while another is under way.
    void StartConversation(ConversationTrigger& conversation);
    void Advance();
    void Run(Phase phase) override;

    /// The speaker and the words; both empty when the conversation is over.
    Signal<std::string, std::string> lineChanged;

private:
    void ShowLine();

    std::map<std::string, int, std::less<>> variables;
    std::map<std::string, Ref<InputAction>> actions;
    Ref<ConversationTrigger> current;
    std::optional<std::size_t> line;
    std::int64_t lineShownAt = 0;
};

/// A conversation, which `Use` starts.
class ConversationTrigger : public Component {
public:
    static void Describe(Type<ConversationTrigger>& type);
    void Use() { Dialogue::Get().StartConversation(*this); }

private:
    friend class Dialogue;
    struct Line {
        static void Describe(Type<Line>& type);
        std::string speaker, text;
        EventList onShown;
    };

    std::vector<Line> lines;
};

/// Shows the current line in `box`; a tap on it advances.
class DialogueView : public Component, public PointerHandler {
public:
    static void Describe(Type<DialogueView>& type);
    void Awake() override;
    void OnPointerClick(const Pointer&) override { Dialogue::Get().Advance(); }

private:
    Ref<GameObject> box;
    Ref<Text> speaker, words;
};

}  // namespace cinnabar
