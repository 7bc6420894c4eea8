#pragma once

#include "core/framework/mono_singleton.h"
#include "platform/advertising.h"

#include <array>

namespace cinnabar {

class ADPlayerCtrl;

enum class AwardType { spell, HPMax, weapon, Recover, RefreshItem, RefreshSpell, RefreshWeapon };
constexpr auto NamesOf(AwardType) {
    return std::array{"spell", "HPMax", "weapon", "Recover", "RefreshItem", "RefreshSpell", "RefreshWeapon"};
}

/// Holds the award that the next rewarded video is watched for, and grants it. When no video can be
/// shown, the interface's countdown stands in for it.
class main : public MonoSingleton<main> {
public:
    /// A refresh award is served by the shrine that asks for it.
    void ChangeAward(AwardType next, Ref<ADPlayerCtrl> shrine = {});
    void ShowRewardVideo();
    void GiveAward();
    /// Opens the game's community page.
    void DoOpenGameHub();

private:
    void StartUp() override;
    void LoadRewardVideo();

    std::unique_ptr<RewardVideo> rewardVideo;
    AwardType award = AwardType::spell;
    Ref<ADPlayerCtrl> aD;
};

}  // namespace cinnabar
