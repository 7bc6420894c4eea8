#include "platform/rewarded_video.h"

#include "core/player/player_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/scene/read.h"
#include "platform/ad_player_ctrl.h"

namespace cinnabar {

void main::ChangeAward(AwardType next, Ref<ADPlayerCtrl> shrine) {
    award = next;
    aD = shrine;
}

void main::ShowRewardVideo() {
    Log::Info("No Ad ID");
    UIManager::Instance()->ShowADMask();
}

void main::GiveAward() {
    Log::Info("GiveAward");
    if (award < AwardType::Recover) return;
    Log::Info("{}", NameOf(award));
    if (award == AwardType::Recover) return PlayerManager::Instance()->PlayerRecover();
    if (aD) aD->RefreshItem();
}

}  // namespace cinnabar
