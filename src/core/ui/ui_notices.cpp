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

}  // namespace

void UINotices::Describe(Type<UINotices>& type) {
    type.Field("box", &UINotices::box)
        .Field("text", &UINotices::text)
        .Field("margin", &UINotices::margin)
        .Field("seconds", &UINotices::seconds)
        .Field("fadeSeconds", &UINotices::fadeSeconds);
}

void UINotices::Awake() {
    shortest = box->Require<RectTransform>()->size.y;
}

void UINotices::Update() {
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
        box->alpha = std::clamp(std::min(shown, seconds - shown) / fadeSeconds, 0.f, 1.f);
        co_await NextFrame();
    }
    box->Owner().SetActive(false);
}

void UINotices::FitBox() {
    const float width = text->Require<RectTransform>()->Box().Size().x;
    const TextLayout layout(text->text, *text, Rect::Around({}, {width, 0}));
    float top = 0, bottom = 0;
    for (const auto& character : layout.Characters()) {
        top = std::max(top, character.box.max.y);
        bottom = std::min(bottom, character.box.min.y);
    }
    const auto frame = box->Require<RectTransform>();
    frame->SetSize({frame->size.x, std::max(shortest, top - bottom + 2 * margin)});
}

}  // namespace cinnabar
