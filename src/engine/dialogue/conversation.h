#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event_list.h"

namespace cinnabar {

/// A test of dialogue variables: `$flag`, `not $flag`, a comparison with a whole number such as `$wins >= 2`,
/// or a list of these that must all hold.
class DialogueCondition {
public:
    void ReadFrom(const Value& value, const ReadContext& context);
    bool Holds() const;

private:
    struct Test {
        std::string variable;
        std::function<bool(int, int)> compare;
        int operand;
    };

    std::vector<Test> tests;
};

struct DialogueChoice {
    static void Describe(Type<DialogueChoice>& type);

    std::string text;
    /// It is only offered while this holds.
    DialogueCondition when;
    std::string next;
};

/// One step of a conversation. One without text does its work unseen.
struct DialogueLine {
    static void Describe(Type<DialogueLine>& type);

    std::string label;
    /// It is passed over unless this holds.
    DialogueCondition when;
    /// `{name}` in the text stands for the variable's value.
    std::string speaker, text;
    Named<int> set;
    EventList onShown;
    std::vector<DialogueChoice> choices;
    /// A label, "end", or empty for the line below.
    std::string next;
};

/// A conversation, which `Use` starts.
class ConversationTrigger : public Component {
public:
    static void Describe(Type<ConversationTrigger>& type);
    void Check() override;
    void Start() override;

    void Use();
    /// Breaks it off, if it is the one under way.
    void Stop();
    /// Where `next`, written in the line `from`, leads; "end" is past the last line. Throws on an unknown
    /// label.
    std::size_t Follow(std::size_t from, const std::string& next) const;

    std::vector<DialogueLine> lines;

private:
    /// Set anew whenever this speaker comes into the world.
    Named<int> variables;
};

}  // namespace cinnabar
