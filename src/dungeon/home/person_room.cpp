#include "dungeon/home/person_room.h"

#include "core/framework/events.h"
#include "core/player/skin.h"
#include "engine/scene/type.h"
#include "engine/storage/json.h"

#include <algorithm>

namespace cinnabar {

void PersonRoom::Describe(Type<PersonRoom>& type) {
    type.Field("trans", &PersonRoom::trans);
}

void PersonRoom::Start() {
    events::UpdateSkinCollection.Listen(this, &PersonRoom::ShowPersonSkin);
}

void PersonRoom::ShowPersonSkin() {
    const auto skins = LoadValue<std::vector<std::string>>("PersonSkin");
    if (!skins) return;
    const auto stands = trans->GetAllInChildren<SkinCollectionCtrl>();
    const std::size_t shown = std::min(skins->size(), stands.size()), first = skins->size() - shown;
    for (std::size_t i = 0; i < shown; ++i) stands[i]->Show((*skins)[first + i]);
}

}  // namespace cinnabar
