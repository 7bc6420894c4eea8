#include "core/ui/ui_notices.h"

#include "core/framework/notices.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/storage/save_store.h"
#include "engine/ui/graphic.h"

#include <fmt/core.h>

#include <algorithm>

namespace cinnabar {
namespace {

void TellSaveTroubles() {
    for (const SaveTrouble& trouble : SaveStore::Get().TakeTroubles()) {
        switch (trouble.kind) {
            case SaveTrouble::Kind::FileSetAside:
                Notices::Get().Tell("save file set aside as " + trouble.name,
                                    fmt::format("存档损坏，已另存为 {}", trouble.name));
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
        .Field("seconds", &UINotices::seconds)
        .Field("fadeSeconds", &UINotices::fadeSeconds);
}

void UINotices::Update() {
    TellSaveTroubles();
    if (showing.IsRunning()) return;
    if (auto line = Notices::Get().TakeNext()) showing = StartRoutine(Show(std::move(*line)));
}

Routine UINotices::Show(std::string line) {
    text->text = std::move(line);
    box->Owner().SetActive(true);
    const float start = Time::RealNow();
    for (float shown = 0; shown < seconds; shown = Time::RealNow() - start) {
        box->alpha = std::clamp(std::min(shown, seconds - shown) / fadeSeconds, 0.f, 1.f);
        co_await NextFrame();
    }
    box->Owner().SetActive(false);
}

}  // namespace cinnabar
