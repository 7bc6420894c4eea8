/*
 * Walks through a conversation's lines and keeps the page that the player is to see. Starting and
 * choosing both lead to `GoTo`, which works through unseen lines at once and halts at the first
 * one with text, or ends the conversation. Text on the page is the sign that one is under way.
 * `pageTurnedAt` is shared, so that a start or choice in the frame of a page turn is ignored.
 */
#include "engine/dialogue/dialogue.h"

#include "engine/dialogue/dialogue_view.h"
#include "engine/modules.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

constexpr float STICK_THRESHOLD = 0.6f;

}  // namespace

int Dialogue::Variable(std::string_view name) const {
    const auto found = variables.find(name);
    return found != variables.end() ? found->second : 0;
}

void Dialogue::RegisterAction(const std::string& name, Ref<InputAction> action) {
    // Otherwise a replaced action would still advance conversations, and one registered twice
    // would do so twice per press.
    UnregisterAction(name);
    actions[name] = action;
    if (name == "Interact") action->performed.Add(this, &Dialogue::Advance);
}

void Dialogue::UnregisterAction(const std::string& name) {
    const Ref<InputAction> action = actions[name];
    actions[name] = nullptr;
    if (action) action->performed.RemoveAll(this);
}

void Dialogue::StartConversation(ConversationTrigger& conversation) {
    // The press that ends one conversation must not start it again.
    if (IsUnderWay()) return;
    if (pageTurnedAt == Time::Frame()) return;
    current = conversation;
    GoTo(0);
}

void Dialogue::StopConversation(const ConversationTrigger& conversation) {
    if (current.Get() == &conversation) End();
}

void Dialogue::Choose(int choice) {
    if (!IsUnderWay()) return;
    if (!current) return;
    if (pageTurnedAt == Time::Frame()) return;
    // A line whose choices were all withheld also goes on by its own `next`. `at` throws if the
    // choice is out of range.
    GoTo(destinations.empty() ? current->Follow(line, current->lines[line].next) : destinations.at(choice));
}

void Dialogue::Run(Phase phase) {
    if (phase != Phase::Late) return;
    if (!IsUnderWay()) return;
    // The speaker may be destroyed while its page is up.
    if (!current) return End();
    Navigate();
}

void Dialogue::GoTo(std::size_t index) {
    line = index;
    // A line's calls may destroy the speaker, or stop the conversation.
    while (current && line < current->lines.size()) {
        const DialogueLine& reached = current->lines[line];
        if (!reached.when.Holds()) {
            ++line;
            continue;
        }
        for (const auto& [name, value] : reached.set) SetVariable(name, value);
        if (!reached.text.empty()) {
            Show(reached);
            return reached.onShown.Invoke();
        }
        // Worked out before the calls, since `Follow` needs the speaker that they may destroy.
        line = current->Follow(line, reached.next);
        reached.onShown.Invoke();
    }
    End();
}

void Dialogue::Show(const DialogueLine& shown) {
    page = {shown.speaker, WithValues(shown.text), {}};
    destinations.clear();
    for (const DialogueChoice& choice : shown.choices) {
        if (!choice.when.Holds()) continue;
        page.choices.push_back(WithValues(choice.text));
        // Kept in step with `page.choices`: if the second of three is withheld, index 1 means the
        // third in both.
        destinations.push_back(current->Follow(line, choice.next));
    }
    pageTurnedAt = Time::Frame();
    pageChanged.Emit();
}

void Dialogue::End() {
    current = nullptr;
    page = {};
    pageTurnedAt = Time::Frame();
    pageChanged.Emit();
}

void Dialogue::Navigate() {
    const Ref<InputAction> stick = actions["Navigate"];
    const float up = stick ? stick->Vector().y : 0;
    const int step = (up < -STICK_THRESHOLD) - (up > STICK_THRESHOLD);
    const int count = static_cast<int>(page.choices.size());
    if (heldStep == step) return;
    // Noted even without choices, so that a stick already held when choices come up does not move
    // the selection.
    heldStep = step;
    if (count == 0) return;
    // Up from the first of three gives (0 - 1 + 3) % 3 = 2, the last.
    page.selected = (page.selected + step + count) % count;
    pageChanged.Emit();
}

std::string Dialogue::WithValues(std::string text) const {
    // With `wins` at 3, "{wins} won" becomes "3 won". An unclosed brace stays as written.
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) break;
        text.replace(open, close - open + 1,
                     std::to_string(Variable(text.substr(open + 1, close - open - 1))));
    }
    return text;
}

void RegisterDialogue(Registry& registry) {
    registry.AddSystem<Dialogue>()
        .Add<ConversationTrigger>("ConversationTrigger")
        .Add<DialogueView>("DialogueView");
}

}  // namespace cinnabar
