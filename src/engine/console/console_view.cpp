/*
 * Shows and hides the console panel, hands submitted lines to the console and displays the tail of
 * its output. Panel and focus go together: the key handler switches both, and the update hides the
 * panel once the field has lost focus.
 */
#include "engine/console/console_view.h"

#include "engine/console/console.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {

void ConsoleView::Describe(Type<ConsoleView>& type) {
    type.Field("panel", &ConsoleView::panel)
        .Field("output", &ConsoleView::output)
        .Field("field", &ConsoleView::field)
        .Field("shownLines", &ConsoleView::shownLines);
}

void ConsoleView::Awake() {
    Input::Get().keyPressed.Add(this, &ConsoleView::OnKey);
    field->submitted.Add(this, &ConsoleView::Submit);
}

void ConsoleView::Update() {
    if (!panel->ActiveSelf()) return;
    panel->SetActive(field->HasFocus());
    // The key that opens the console also arrives as text.
    if (field->Content().starts_with('`')) field->SetContent(field->Content().substr(1));
}

void ConsoleView::OnKey(const std::string& key) {
    if (key == "`") {
        panel->SetActive(!panel->ActiveSelf());
        field->SetFocus(panel->ActiveSelf());
    } else if (field->HasFocus() && (key == "Up" || key == "Down")) {
        const auto& history = Console::Get().History();
        // 0 is an empty field and 1 the newest line. With three lines in the history, the first Up
        // shows index 2, the third shows index 0, and further ones stay there.
        recalled = std::clamp<int>(recalled + (key == "Up" ? 1 : -1), 0, history.size());
        field->SetContent(recalled > 0 ? history[history.size() - recalled] : "");
    }
}

void ConsoleView::Submit(const std::string& line) {
    Console::Get().Execute(line);
    field->SetContent("");
    // Makes the next Up start from the line just submitted.
    recalled = 0;

    const auto& lines = Console::Get().Output();
    output->text.clear();
    // Signed, so that a short output does not wrap around: 5 lines less 20 is -15, which is raised
    // to 0.
    for (auto i = std::max<std::ptrdiff_t>(std::ssize(lines) - shownLines, 0); i < std::ssize(lines); ++i)
        output->text += lines[i] + "\n";
}

}  // namespace cinnabar
