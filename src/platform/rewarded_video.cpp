#include "platform/rewarded_video.h"

#include "core/player/player_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"

namespace cinnabar {

void main::ShowRewardVideo() {
    Log::Info("No Ad ID");
    UIManager::Instance()->ShowADMask();
}

void main::GiveAward() {
    Log::Info("GiveAward");
    if (award != AwardType::Recover) return;
    PlayerManager::Instance()->PlayerRecover();
    Log::Info("Recover");
}

}  // namespace cinnabar
