/*
 * Reads a conversation's conditions and lines from content, checks where its lines lead, and asks
 * the shared dialogue to start or stop it. Conditions compare whole-number variables that the
 * dialogue holds, and a trigger gives its own variables their first values there. Lines refer to
 * each other by label, which is resolved to an index, with the number of lines standing for the
 * end.
 */
#include "engine/dialogue/conversation.h"

#include "engine/dialogue/dialogue.h"
#include "engine/scene/type.h"

#include <algorithm>
#include <sstream>

namespace cinnabar {
namespace {

const std::map<std::string, std::function<bool(int, int)>> COMPARISONS{
    {"==", std::equal_to()},   {"!=", std::not_equal_to()}, {"<", std::less()},
    {"<=", std::less_equal()}, {">", std::greater()},       {">=", std::greater_equal()}};

}  // namespace

// Calls itself for the items of a list, so nested lists flatten into one row of tests, all of
// which must hold.
void DialogueCondition::ReadFrom(const Value& value, const ReadContext& context) {
    if (value.IsList()) {
        for (const Value& item : value.AsList()) ReadFrom(item, context);
        return;
    }
    std::istringstream stream(value.AsString());
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    // Short forms become comparisons with 0, so one path serves them all: `$met` turns into `$met
    // != 0`, and `not $met` into `$met == 0`.
    if (words.size() == 1) words = {words[0], "!=", "0"};
    if (words.size() == 2 && words[0] == "not") words = {words[1], "==", "0"};
    if (words.size() != 3 || !words[0].starts_with('$') || !COMPARISONS.contains(words[1]))
        value.Expected("$flag, not $flag or a comparison such as $count >= 2");
    // The `$` is dropped here: `$count >= 2` is kept as the name `count`, the comparison and the
    // number 2.
    tests.push_back(
        {words[0].substr(1), COMPARISONS.at(words[1]), Value::Scalar(words[2], value.Where()).AsInt()});
}

// Holds when there are no tests, so an empty condition rules nothing out. Variables are looked up
// at each call, and a change to one shows at once.
bool DialogueCondition::Holds() const {
    return std::ranges::all_of(tests, [](const Test& test) {
        return test.compare(Dialogue::Get().Variable(test.variable), test.operand);
    });
}

void DialogueChoice::Describe(Type<DialogueChoice>& type) {
    type.Field("text", &DialogueChoice::text)
        .Field("when", &DialogueChoice::when)
        .Field("next", &DialogueChoice::next);
}

void DialogueLine::Describe(Type<DialogueLine>& type) {
    type.Field("label", &DialogueLine::label)
        .Field("when", &DialogueLine::when)
        .Field("speaker", &DialogueLine::speaker)
        .Field("text", &DialogueLine::text)
        .Field("set", &DialogueLine::set)
        .Field("onShown", &DialogueLine::onShown)
        .Field("choices", &DialogueLine::choices)
        .Field("next", &DialogueLine::next);
}

void ConversationTrigger::Describe(Type<ConversationTrigger>& type) {
    type.Field("lines", &ConversationTrigger::lines)
        .Field("variables", &ConversationTrigger::variables)
        .Method("Use", &ConversationTrigger::Use)
        .Method("Stop", &ConversationTrigger::Stop);
}

void ConversationTrigger::Check() {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line at index 2 that leads to index 1 is refused if it has no text, since nothing
        // would be shown there to pause on. An empty `next` gives the index after and passes.
        if (Follow(i, lines[i].next) <= i && lines[i].text.empty())
            throw ContentError(
                "a line without text must not lead back, or the conversation could spin for ever");
        // Called for its exception alone: a choice that names an unknown label throws here.
        for (const DialogueChoice& choice : lines[i].choices) Follow(i, choice.next);
    }
}

void ConversationTrigger::Start() {
    for (const auto& [name, value] : variables) Dialogue::Get().SetVariable(name, value);
}

void ConversationTrigger::Use() {
    Dialogue::Get().StartConversation(*this);
}

void ConversationTrigger::Stop() {
    Dialogue::Get().StopConversation(*this);
}

// An empty `next` means the line after. With four lines, `end` gives 4, as does an empty `next` on
// the last one, so callers must take an index equal to the count as the end. If two lines share a
// label, the first is found; a line labelled `end` takes precedence over the word's special
// meaning.
std::size_t ConversationTrigger::Follow(std::size_t from, const std::string& next) const {
    if (next.empty()) return from + 1;
    const auto found = std::ranges::find(lines, next, &DialogueLine::label);
    if (found == lines.end() && next != "end") throw ContentError("no line has the label '" + next + "'");
    return found - lines.begin();
}

}  // namespace cinnabar
