#include "engine/dialogue/dialogue.h"

#include "engine/modules.h"
#include "engine/scene/registry.h"

namespace cinnabar {

int Dialogue::Variable(std::string_view name) const {
    const auto found = variables.find(name);
    return found != variables.end() ? found->second : 0;
}

void Dialogue::RegisterAction(const std::string& name, Ref<InputAction> action) {
    UnregisterAction(name);
    actions[name] = action;
    if (name == "Interact") action->performed.Add(this, &Dialogue::Advance);
}

void Dialogue::UnregisterAction(const std::string& name) {
    if (const auto action = std::exchange(actions[name], nullptr)) action->performed.RemoveAll(this);
}

void Dialogue::StartConversation(ConversationTrigger& conversation) {
    // The press that ends one conversation must not start it again.
    if (line || lineShownAt == Time::Frame()) return;
    current = conversation;
    line = 0;
    ShowLine();
}

void Dialogue::Advance() {
    if (!line || lineShownAt == Time::Frame()) return;
    ++*line;
    ShowLine();
}

void Dialogue::Run(Phase phase) {
    if (phase == Phase::Late && line && !current) ShowLine();
}

void Dialogue::ShowLine() {
    lineShownAt = Time::Frame();
    if (!current || *line >= current->lines.size()) {
        line.reset();
        return lineChanged.Emit("", "");
    }
    const auto& [speaker, text, onShown] = current->lines[*line];
    lineChanged.Emit(speaker, text);
    onShown.Invoke();
}

void ConversationTrigger::Line::Describe(Type<Line>& type) {
    type.Field("speaker", &Line::speaker).Field("text", &Line::text).Field("onShown", &Line::onShown);
}

void ConversationTrigger::Describe(Type<ConversationTrigger>& type) {
    type.Field("lines", &ConversationTrigger::lines).Method("Use", &ConversationTrigger::Use);
}

void DialogueView::Describe(Type<DialogueView>& type) {
    type.Field("box", &DialogueView::box).Field("speaker", &DialogueView::speaker).Field("words", &DialogueView::words);
}

void DialogueView::Awake() {
    Dialogue::Get().lineChanged.Add(this, [this](const std::string& name, const std::string& text) {
        box->SetActive(!text.empty());
        speaker->text = name;
        words->text = text;
    });
}

void RegisterDialogue(Registry& registry) {
    registry.AddSystem<Dialogue>().Add<ConversationTrigger>("ConversationTrigger").Add<DialogueView>("DialogueView");
}

}  // namespace cinnabar
