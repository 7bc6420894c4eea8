/*
 * Feeds save troubles into the notices and shows the waiting lines one at a time. Each Update
 * first passes the troubles on, then starts the Show routine for the next line if none is running.
 * Show fits the box to its text and fades it by the real clock. Awake has to read the box's size
 * before the first Show, because FitBox overwrites that size and uses the original as its minimum.
 */
#include "core/ui/ui_notices.h"

#include "core/framework/notices.h"
#include "engine/render/text_layout.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/storage/save_store.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <fmt/core.h>

#include <algorithm>

namespace cinnabar {
namespace {

std::string SetAsideLine(const SaveTrouble& trouble) {
    // With nothing brought back, the line leaves out the claim that the readable parts were
    // recovered.
    if (trouble.broughtBack == 0) return fmt::format("存档损坏，已另存为 {}", trouble.name);
    return fmt::format("存档损坏，已另存为 {}，读得出的都已取回", trouble.name);
}

void TellSaveTroubles() {
    for (const SaveTrouble& trouble : SaveStore::Get().TakeTroubles()) {
        switch (trouble.kind) {
            case SaveTrouble::Kind::FileSetAside:
                Notices::Get().Tell("save file set aside as " + trouble.name, SetAsideLine(trouble));
                break;
            case SaveTrouble::Kind::CannotWrite:
                Notices::Get().Tell("save cannot be written", "无法写入存档，稍后会再试");
                break;
            case SaveTrouble::Kind::CannotRead:
                Notices::Get().Tell("save cannot be read", "无法读取存档，本次进度不会保存");
                break;
        }
    }
}

/// Around every character laid out.
Rect Extent(const TextLayout& layout) {
    Rect extent;
    for (const auto& character : layout.Characters()) extent = extent.Joined(character.box);
    return extent;
}

}  // namespace

void UINotices::Describe(Type<UINotices>& type) {
    type.Field("box", &UINotices::box)
        .Field("text", &UINotices::text)
        .Field("margin", &UINotices::margin)
        .Field("widest", &UINotices::widest)
        .Field("seconds", &UINotices::seconds)
        .Field("fadeSeconds", &UINotices::fadeSeconds);
}

void UINotices::Awake() {
    shortest = box->Require<RectTransform>()->size.y;
    narrowest = box->Require<RectTransform>()->size.x;
}

void UINotices::Update() {
    // Told before the next line is taken, so a trouble can be shown in the same frame when the box
    // is free.
    TellSaveTroubles();
    if (showing.IsRunning()) return;
    if (auto line = Notices::Get().TakeNext()) showing = StartRoutine(Show(std::move(*line)));
}

Routine UINotices::Show(std::string line) {
    text->text = std::move(line);
    box->Owner().SetActive(true);
    FitBox();
    const float start = Time::RealNow();
    for (float shown = 0; shown < seconds; shown = Time::RealNow() - start) {
        // Opacity follows the nearer end of the showing. With 4 s and a fade of 0.25 s, it is 0.4
        // at 0.1 s, 1 at 2 s and 0.4 again at 3.9 s.
        box->alpha = std::clamp(std::min(shown, seconds - shown) / fadeSeconds, 0.f, 1.f);
        co_await NextFrame();
    }
    box->Owner().SetActive(false);
}

void UINotices::FitBox() {
    const auto frame = box->Require<RectTransform>();
    // The width the box needs beyond its text, measured before the box is resized.
    const float besideText = frame->size.x - text->Require<RectTransform>()->Box().Size().x;
    // A long line, such as a page's path, widens the box before it deepens it over what stands below.
    const Rect unbroken = Extent(TextLayout(text->text, *text, Rect::Around({}, {})));
    // With 40 beside the text and a margin of 28, a 900 wide line gives 968, while a 2000 wide one
    // is held to 1400 and broken at 1360. `widest` must not be less than the box's original width,
    // since std::clamp needs its bounds in order.
    const float width = std::clamp(unbroken.Size().x + besideText + margin, narrowest, widest);
    const Rect broken = Extent(TextLayout(text->text, *text, Rect::Around({}, {width - besideText, 0})));
    // Text 100 high gives 156 with a margin of 28, unless the original height is greater.
    frame->SetSize({width, std::max(shortest, broken.Size().y + 2 * margin)});
}

}  // namespace cinnabar
