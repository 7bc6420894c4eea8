#pragma once

#include "core/framework/mono_singleton.h"

#include <array>

namespace cinnabar {

class ADPlayerCtrl;

enum class AwardType { spell, HPMax, weapon, Recover, RefreshItem, RefreshSpell, RefreshWeapon };
constexpr auto NamesOf(AwardType) {
    return std::array{"spell", "HPMax", "weapon", "Recover", "RefreshItem", "RefreshSpell", "RefreshWeapon"};
}

/// Holds the award that the next rewarded video is watched for, and grants it. There are no advertisements
/// on this platform, so the interface's countdown stands in for every video.
class main : public MonoSingleton<main> {
public:
    /// A refresh award is served by the shrine that asks for it.
    void ChangeAward(AwardType next, Ref<ADPlayerCtrl> shrine = {});
    void ShowRewardVideo();
    void GiveAward();

private:
    AwardType award = AwardType::spell;
    Ref<ADPlayerCtrl> aD;
};

}  // namespace cinnabar
