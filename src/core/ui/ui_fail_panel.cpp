/*
 * Ends a run: it offers a revive, or shows the results and records them. Events feed it from Awake
 * on, counting kills, reporting victory and clearing everything for a new run. Show is the gate
 * that the end of a run passes through, and it may be called several times for one run, so
 * isBooked keeps the results from being filled in and recorded twice.
 */
#include "core/ui/ui_fail_panel.h"

#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/scene_handler.h"
#include "core/player/player_manager.h"
#include "core/ui/ui_manager.h"
#include "dungeon/items/ui_item_ctrl.h"
#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/widgets.h"
#include "platform/cloud_archive_manager.h"
#include "platform/sdk_manager.h"

namespace cinnabar {
namespace {

constexpr Color WINNER_COLOR{0.5283019f, 1, 0.01245995f, 1},
    LOSER_COLOR{0.5019608f, 0.5450981f, 0.5686275f, 1};
constexpr const char* DEATHS_VARIABLE = "死亡次数";

}  // namespace

void UIFailPanel::Describe(Type<UIFailPanel>& type) {
    type.Base<UIBasePanel>()
        .Field("duration", &UIFailPanel::duration)
        .Field("kills", &UIFailPanel::kills)
        .Field("money", &UIFailPanel::money)
        .Field("playerName", &UIFailPanel::playerName)
        .Field("playerNameSuccess", &UIFailPanel::playerNameSuccess)
        .Field("collection", &UIFailPanel::collection)
        .Field("adPanel", &UIFailPanel::adPanel)
        .Method("DoNotAd", &UIFailPanel::DoNotAd)
        .Method("StartGame", &UIFailPanel::StartGame)
        .Method("ExitGame", &UIFailPanel::ExitGame);
}

void UIFailPanel::Awake() {
    events::RemoveThisMonster.Listen(this, &UIFailPanel::RecordKills);
    events::ShowFailUI.Listen(this, &UIFailPanel::Show);
    events::PlayerSuccess.Listen(this, &UIFailPanel::PlayerSuccess);
    events::NewGame.Listen(this, &UIFailPanel::ResetPanel);
}

void UIFailPanel::Show() {
    // The tutorial is tested first, so a failure there neither offers a revive nor counts as a
    // death.
    if (Scenes::Get().Active() == scenes::TUTORIAL) return UIManager::Instance()->ShowFailInLessonUI();
    // A winner skips the offer. After a loss it comes up until hasWatchedAdRecover is set, which
    // is how DoNotAd gets past this line when it calls Show again.
    if (!isSuccess && !GameHandler::Instance()->hasWatchedAdRecover) return adPanel->SetActive(true);
    if (!isBooked) {
        isBooked = true;
        FillResults();
        BookResults();
    }
    UIBasePanel::Show();
}

void UIFailPanel::DoNotAd() {
    GameHandler::Instance()->hasWatchedAdRecover = true;
    Show();
}

void UIFailPanel::StartGame() {
    SceneHandler::Instance()->GoHome();
    Hide();
    Time::SetScale(1);
}

void UIFailPanel::ExitGame() {
    CloudArhiveManager::Instance()->SaveData();
    SDKManager::Instance()->ExitAPP();
}

void UIFailPanel::PlayerSuccess() {
    // Must be set before Show, which reads it to skip the offer and to choose the winner's
    // results.
    isSuccess = true;
    Show();
}

void UIFailPanel::ResetPanel() {
    Log::Info("chonglai");
    Hide();
    adPanel->SetActive(false);
    playerNameSuccess->Owner().SetActive(false);
    // Clearing isBooked lets the next run be recorded; the kills and the item icons are cleared
    // too, as both would otherwise add up across runs.
    isSuccess = isBooked = false;
    killsAmount = 0;
    collection->DestroyChildren();
}

void UIFailPanel::FillResults() {
    const int seconds = static_cast<int>(Time::Now() - SceneHandler::Instance()->enterDungeonTime);
    // 125 seconds show as "02:05".
    duration->text = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    money->text = fmt::format("{:g}", PlayerManager::Instance()->Money());
    kills->text = std::to_string(killsAmount);
    playerNameSuccess->Owner().SetActive(isSuccess);
    // A winner's label is left empty because the input field is shown for the name.
    playerName->text = isSuccess ? "" : "泯然众人";
    playerName->color = isSuccess ? WINNER_COLOR : LOSER_COLOR;

    const auto& slots = UIItemCtrl::Instance()->slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // An available slot is an empty one. Names keep the slot's index, so items in slots 0 and
        // 2 become "Item0" and "Item2".
        if (slots[i]->IsAvailable()) continue;
        const auto icon = Instantiate("CarriedItem", {.parent = collection});
        icon->SetName(fmt::format("Item{0}", i));
        icon->Require<Image>()->sprite = slots[i]->image->sprite;
    }
}

void UIFailPanel::BookResults() const {
    const auto game = GameHandler::Instance();
    if (isSuccess) {
        game->SavePersonSkinWhenSuccess();
    } else {
        game->SetDeadCount(OneMore(game->DeadCount()));
        // The dialogue system holds its own death count, raised here together with the one in
        // GameHandler.
        Dialogue::Get().SetVariable(DEATHS_VARIABLE, Dialogue::Get().Variable(DEATHS_VARIABLE) + 1);
        CloudArhiveManager::Instance()->SaveData();
    }
    CloudArhiveManager::Instance()->SaveData();
}

}  // namespace cinnabar
