/*
 * Plays a rewarded video and grants the award chosen beforehand. ChangeAward has to come first,
 * since GiveAward reads whatever award and shrine were set last. ShowRewardVideo loads a video on
 * first use, and its Completed event leads back to GiveAward. Without a valid position or a ready
 * video, the UI manager's mask is shown instead.
 */
#include "platform/rewarded_video.h"

#include "core/player/player_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/scene/read.h"
#include "engine/scene/threads.h"
#include "platform/ad_player_ctrl.h"
#include "platform/pages.h"
#include "platform/providers.h"

namespace cinnabar {
namespace {

// Only Completed grants anything; Closed is merely logged. The award is posted through the mailbox
// because it changes the player or the scene, which belongs to the main thread.
void OnVideoEvent(const Mailbox& mainThread, RewardVideo::Event event, const std::string& message) {
    using enum RewardVideo::Event;
    switch (event) {
        case Loaded: return Log::Info("-onVideoAdLoaded-");
        case Shown: return Log::Info("-onVideoAdShow-");
        case Failed: return Log::Info("-onVideoAdFailed-：{}", message);
        case Clicked: return Log::Info("-onVideoAdClicked-");
        case Closed: return Log::Info("-onVideoAdClosed-");
        case Completed:
            Log::Info("-onVideoAdReward-");
            mainThread.Post([] { main::Instance()->GiveAward(); });
            return Log::Info("-onVideoAdComplete-");
    }
}

}  // namespace

void main::StartUp() {
    Log::Info("初始化AD");
    if (const auto& advertising = Providers::Get().advertising)
        advertising->Init(PlatformSettings::Get().adApplicationId);
}

void main::ChangeAward(AwardType next, Ref<ADPlayerCtrl> shrine) {
    award = next;
    aD = shrine;
}

void main::LoadRewardVideo() {
    const auto& advertising = Providers::Get().advertising;
    const std::string posId = PlatformSettings::Get().adPositionId;
    if (!advertising || !advertising->IsValidPosition(posId)) {
        Log::Info("No Ad ID");
        return UIManager::Instance()->ShowADMask();
    }
    rewardVideo = advertising->Load(posId, std::bind_front(OnVideoEvent, Threads::Get().MainThread()));
}

void main::ShowRewardVideo() {
    Log::Info("{}", rewardVideo ? "PlayAD" : "First Init Ad");
    if (!rewardVideo) LoadRewardVideo();
    // Still empty when no position is valid. LoadRewardVideo has shown the mask by then, so going
    // on would be wrong as well as a null access.
    if (!rewardVideo) return;
    const bool isReady = rewardVideo->IsReady();
    Log::Info("isReady{}", isReady);
    if (isReady) return rewardVideo->Show();
    UIManager::Instance()->ShowADMask();
    Log::Info("FirstInitAD");
}

void main::GiveAward() {
    Log::Info("GiveAward");
    // Relies on the order of AwardType: spell, HPMax and weapon come before Recover and grant
    // nothing here. The three refresh awards come after it and all end in the shrine's
    // RefreshItem.
    if (award < AwardType::Recover) return;
    Log::Info("{}", NameOf(award));
    if (award == AwardType::Recover) return PlayerManager::Instance()->PlayerRecover();
    if (aD) aD->RefreshItem();
}

void main::DoOpenGameHub() {
    Providers::Get().services->PerformAction(PlatformSettings::Get().hubKey);
}

}  // namespace cinnabar
