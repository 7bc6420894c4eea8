/*
 * Mirrors the dialogue's current page into scene objects and sends taps back to it. `Refresh` runs
 * on each `pageChanged`, whether the page, its end or only the selection has changed, and rebuilds
 * everything from the page, so the view keeps little state of its own.
 */
#include "engine/dialogue/dialogue_view.h"

#include "engine/dialogue/dialogue.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"

namespace cinnabar {

void DialogueView::Describe(Type<DialogueView>& type) {
    type.Field("box", &DialogueView::box)
        .Field("speaker", &DialogueView::speaker)
        .Field("words", &DialogueView::words)
        .Field("choices", &DialogueView::choices)
        .Field("choiceButton", &DialogueView::choiceButton)
        .Field("onPageShown", &DialogueView::onPageShown);
}

void DialogueView::Awake() {
    Dialogue::Get().pageChanged.Add(this, &DialogueView::Refresh);
}

void DialogueView::OnPointerClick(const Pointer&) {
    if (Dialogue::Get().CurrentPage().choices.empty()) Dialogue::Get().Advance();
}

void DialogueView::Refresh() {
    const Dialogue::Page& page = Dialogue::Get().CurrentPage();
    box->SetActive(!page.text.empty());
    // A change of the selected choice shows the same page again.
    if (!page.text.empty() && shownText != page.text) {
        shownText = page.text;
        onPageShown.Invoke();
    }
    // Forgotten between conversations, so that one opening with the same words counts as a new
    // page.
    if (page.text.empty()) shownText.clear();
    speaker->text = page.speaker;
    words->text = page.text;
    while (choices->ChildCount() < std::ssize(page.choices)) AddChoiceButton();
    // Buttons are reused and never removed; those beyond the page's choices are only hidden.
    for (int i = 0; i < choices->ChildCount(); ++i) {
        GameObject& button = *choices->Child(i);
        button.SetActive(i < std::ssize(page.choices));
        if (!button.ActiveSelf()) continue;
        button.GetInChildren<Text>()->text = page.choices[i];
        button.Require("Mark")->SetActive(i == page.selected);
    }
}

void DialogueView::AddChoiceButton() {
    // Taken before the copy is added, so it equals the new button's place among the children and
    // thus its index in `page.choices`.
    const int index = choices->ChildCount();
    Instantiate(choiceButton, {.parent = choices})->Require<Button>()->clicked.Add(this, [index] {
        Dialogue::Get().Choose(index);
    });
}

}  // namespace cinnabar
