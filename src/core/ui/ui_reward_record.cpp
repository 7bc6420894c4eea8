/*
 * Opens a scroll, waits for its animation and then writes the counters into it; a second component
 * turns a text black over one second. Show and Close share the `filling` handle and both stop it
 * first, so at most one fill is pending and none outlives the closing of the scroll.
 */
#include "core/ui/ui_reward_record.h"

#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "core/player/player_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

#include <fmt/core.h>

namespace cinnabar {
namespace {

constexpr float INKING_SECONDS = 1;

}  // namespace

void UiRewardRecord::Describe(Type<UiRewardRecord>& type) {
    type.Field("title", &UiRewardRecord::title)
        .Field("boss1", &UiRewardRecord::boss1)
        .Field("boss2", &UiRewardRecord::boss2)
        .Field("boss3", &UiRewardRecord::boss3)
        .Field("player", &UiRewardRecord::player)
        .Field("points", &UiRewardRecord::points)
        .Field("panel", &UiRewardRecord::panel)
        .Field("button", &UiRewardRecord::button)
        .Field("animator", &UiRewardRecord::animator)
        .Method("Show", &UiRewardRecord::Show)
        .Method("Close", &UiRewardRecord::Close);
}

void UiRewardRecord::Start() {
    InputManager::Instance()->UIPanel->performed.Add(this, [this] {
        if (panel->ActiveSelf()) Close();
    });
}

void UiRewardRecord::Show() {
    panel->SetActive(true);
    // Showing again during the wait starts the wait over.
    filling.Stop();
    filling = StartRoutine(FillWhenUnrolled());
}

void UiRewardRecord::Close() {
    // Stopped before the lines are cleared; a fill still waiting would otherwise write them and
    // bring up the button after the close.
    filling.Stop();
    // Emptied so that the next scroll unrolls blank instead of showing old numbers.
    for (const auto& line : {title, boss1, boss2, boss3, player, points}) line->text.clear();
    button->SetActive(false);
    panel->SetActive(false);
}

Routine UiRewardRecord::FillWhenUnrolled() {
    // The counters are read after this wait, so they are those of the moment of writing.
    co_await Seconds(animator->StateLength());
    const GameHandler& game = *GameHandler::Instance();
    title->text = "宗门悬赏记录";
    boss1->text = fmt::format("击杀地狱牛王：     {}", game.Boss1());
    boss2->text = fmt::format("击杀马面霸主：     {}", game.Boss2());
    boss3->text = fmt::format("击杀地府阎王：     {}", game.Boss3());
    player->text = fmt::format("丧失弟子：         {}", game.DeadCount());
    points->text = fmt::format("先天属性点数       {}", PlayerManager::Instance()->TotalPropertyPoints);
    button->SetActive(true);
}

void UIRewardCommand::Describe(Type<UIRewardCommand>& type) {
    type.Field("text", &UIRewardCommand::text)
        .Field("tMP", &UIRewardCommand::tMP)
        .Method("ShowText", &UIRewardCommand::ShowText);
}

void UIRewardCommand::ShowText() {
    text->SetActive(true);
    // The starting colour is captured once, so each step blends from the same point: a share of
    // 0.5 is halfway to black. The text is captured by itself, without `this`.
    Tween(*tMP, INKING_SECONDS, [words = tMP, from = tMP->color](float share) {
        words->color = Lerp(from, Color::Black(), share);
    });
}

}  // namespace cinnabar
