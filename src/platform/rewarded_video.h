#pragma once

#include "core/framework/mono_singleton.h"

namespace cinnabar {

enum class AwardType { spell, HPMax, weapon, Recover, RefreshItem, RefreshSpell, RefreshWeapon };

/// Holds the award that the next rewarded video is watched for, and grants it. There are no advertisements
/// on this platform, so the interface's countdown stands in for every video.
class main : public MonoSingleton<main> {
public:
    void ChangeAward(AwardType next) { award = next; }
    void ShowRewardVideo();
    void GiveAward();

private:
    AwardType award = AwardType::spell;
};

}  // namespace cinnabar
