/*
 * Requests a rewarded video for one award and, in RefreshItem, re-rolls the spawners that match
 * it. Text names the award and this object to main before it asks for the video.
 */
#include "platform/ad_player_ctrl.h"

#include "dungeon/objects/map_object_spawner.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

SpawnerManager::Spawners ListedFor(AwardType award) {
    const SpawnerManager& listed = *SpawnerManager::Instance();
    switch (award) {
        case AwardType::RefreshItem: return listed.ItemSpawners;
        case AwardType::RefreshSpell: return listed.SpellSpawners;
        case AwardType::RefreshWeapon: return listed.WeaponSpawners;
        default: return {};
    }
}

}  // namespace

void ADPlayerCtrl::Describe(Type<ADPlayerCtrl>& type) {
    type.Field("award", &ADPlayerCtrl::award).Field("spawner", &ADPlayerCtrl::spawner);
}

void ADPlayerCtrl::Text() {
    main::Instance()->ChangeAward(award, this);
    main::Instance()->ShowRewardVideo();
}

void ADPlayerCtrl::RefreshItem() {
    // A spawner of its own wins; otherwise the award picks a list, and an award without a list
    // refreshes nothing.
    if (spawner) return spawner->Refresh();
    for (const auto& listed : ListedFor(award)) {
        if (listed) listed->Refresh();
    }
}

}  // namespace cinnabar
