#pragma once

#include "engine/dialogue/conversation.h"
#include "engine/input/actions.h"
#include "engine/scene/system.h"

#include <map>

namespace cinnabar {

/// The named variables that conversations read, and the conversation under way.
class Dialogue : public Service<Dialogue> {
public:
    /// What the player is to see; there is no text between conversations.
    struct Page {
        std::string speaker, text;
        std::vector<std::string> choices;
        int selected = 0;
    };

    /// A bool is 0 or 1, and what was never set is 0.
    int Variable(std::string_view name) const;
    void SetVariable(const std::string& name, int value) { variables[name] = value; }

    /// The action registered as "Interact" advances conversations; up and down of "Navigate" select a choice.
    void RegisterAction(const std::string& name, Ref<InputAction> action);
    void UnregisterAction(const std::string& name);

    /// Does nothing while another is under way.
    void StartConversation(ConversationTrigger& conversation);
    void StopConversation(const ConversationTrigger& conversation);
    /// Goes on, by the selected choice if there are any.
    void Advance() { Choose(page.selected); }
    void Choose(int choice);
    const Page& CurrentPage() const { return page; }
    void Run(Phase phase) override;

    Signal<> pageChanged;

private:
    bool IsUnderWay() const { return !page.text.empty(); }
    /// Runs the lines from `index` on, up to the first that has something to say.
    void GoTo(std::size_t index);
    void Show(const DialogueLine& shown);
    void End();
    void Navigate();
    std::string WithValues(std::string text) const;

    std::map<std::string, int, std::less<>> variables;
    std::map<std::string, Ref<InputAction>> actions;
    Ref<ConversationTrigger> current;
    std::size_t line = 0;
    Page page;
    /// The line that each of the page's choices leads to.
    std::vector<std::size_t> destinations;
    std::int64_t pageTurnedAt = 0;
    /// A stick that is held moves the selection only once.
    int heldStep = 0;
};

}  // namespace cinnabar
