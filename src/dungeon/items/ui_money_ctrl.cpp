#include "dungeon/items/ui_money_ctrl.h"

#include "core/framework/events.h"
#include "core/player/player_manager.h"
#include "engine/ui/graphic.h"

#include <fmt/core.h>

namespace cinnabar {

void UIMoneyCtrl::Awake() { events::UpdateMoney.Listen(this, &UIMoneyCtrl::UpdateUIMoney); }

void UIMoneyCtrl::UpdateUIMoney() { Require<Text>()->text = fmt::format("{:g}", PlayerManager::Instance()->Money()); }

}  // namespace cinnabar
