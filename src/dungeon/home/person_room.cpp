#include "dungeon/home/person_room.h"

#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/notices.h"
#include "core/player/skin.h"
#include "engine/scene/type.h"
#include "engine/storage/json.h"

#include <fmt/format.h>

#include <algorithm>

namespace cinnabar {
namespace {

constexpr std::string_view SKINS_KEY = "PersonSkin";

/// Each entry that is no skin moves to a key of its own, so that nothing is lost and the rest still show.
std::vector<std::string> SetAsideDamaged(std::vector<std::string> skins) {
    std::vector<std::string> kept, asideKeys;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        try {
            SkinCollectionCtrl::ReadSkin(skins[i]);
            kept.push_back(std::move(skins[i]));
        } catch (const std::exception& error) {
            // Kept before the list loses it: a process that dies in between leaves the entry twice.
            const std::string key = fmt::format("{}[{}]", SKINS_KEY, i);
            SaveStore::Get().SaveText(key, skins[i]);
            asideKeys.push_back(SaveStore::Get().SetAside(key, error.what()));
        }
    }
    if (asideKeys.empty()) return kept;
    SaveValue(SKINS_KEY, kept);
    Notices::Get().Tell(SKINS_KEY, fmt::format("英杰殿的 {} 幅留影损坏，已另存为 {}", asideKeys.size(),
                                               fmt::join(asideKeys, "、")));
    return kept;
}

}  // namespace

void PersonRoom::Describe(Type<PersonRoom>& type) {
    type.Field("trans", &PersonRoom::trans);
}

void PersonRoom::Start() {
    events::UpdateSkinCollection.Listen(this, &PersonRoom::ShowPersonSkin);
}

void PersonRoom::ShowPersonSkin() {
    const std::vector<std::string> skins = SetAsideDamaged(GameHandler::LoadPersonSkins());
    const auto stands = trans->GetAllInChildren<SkinCollectionCtrl>();
    const std::size_t shown = std::min(skins.size(), stands.size()), first = skins.size() - shown;
    for (std::size_t i = 0; i < shown; ++i) stands[i]->Show(skins[first + i]);
}

}  // namespace cinnabar
