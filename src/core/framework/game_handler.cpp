/*
 * Loads the progress record at start-up, keeps it in memory and writes it back whole after changes
 * made through its setters. The number of rescued spirits is also handed to the dialogue system as
 * a variable. Skins are stored apart from the record, under their own key, as a list of JSON texts
 * that each hold one picture.
 */
#include "core/framework/game_handler.h"

#include "core/framework/notices.h"
#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"
#include "engine/render/graphics.h"
#include "engine/scene/type.h"
#include "engine/storage/base64.h"
#include "engine/storage/json.h"
#include "platform/cloud_archive_manager.h"
#include "platform/rewarded_video.h"

#include <algorithm>

namespace cinnabar {
namespace {

// Stored data is found by these keys, so changing one would leave existing saves unread.
constexpr std::string_view RECORD_KEY = "SaveData", SKINS_KEY = "PersonSkin";
constexpr const char* RESCUED_VARIABLE = "已经救出的符灵";

}  // namespace

void GameHandler::Describe(Type<GameHandler>& type) {
    type.Field("cursorTex", &GameHandler::cursorTex).Field("mainCamera", &GameHandler::mainCamera);
}

// False changes only the copy in memory, but the next save for another reason writes it too, since
// the whole record is written.
void GameHandler::SetHasEnterLesson(bool entered) {
    saveData.PassLesson = entered;
    if (entered) Save();
}

void GameHandler::ReplaceRecord(SaveData record) {
    saveData = std::move(record);
    Dialogue::Get().SetVariable(RESCUED_VARIABLE, saveData.SaveCount);
    Save();
}

// With {3, 7} stored, 7 returns without a write, while 9 gives {3, 7, 9} and saves.
void GameHandler::AddToCollections(int spellId) {
    if (std::ranges::count(saveData.collections, spellId) > 0) return;
    saveData.collections.push_back(spellId);
    Save();
}

// The revive counts as spent as soon as the video is asked for, not when it ends. The award is
// chosen before the video is shown.
void GameHandler::WatchAdRecover() {
    hasWatchedAdRecover = true;
    main::Instance()->ChangeAward(AwardType::Recover);
    main::Instance()->ShowRewardVideo();
}

// Reads the list, appends and writes it all back. After an unreadable list the new one starts with
// this skin alone.
void GameHandler::SavePersonSkinWhenSuccess() {
    if (!currentSkin) return Log::Warning("there is no skin to save");
    std::vector<std::string> personSkins = LoadPersonSkins();
    personSkins.push_back(SaveTextureToJson(*currentSkin));
    SaveValue(SKINS_KEY, personSkins);
}

std::vector<std::string> GameHandler::LoadPersonSkins() {
    return LoadValue<std::vector<std::string>>(SKINS_KEY, Notices::TellSetAside("英杰殿的留影名册"))
        .value_or(std::vector<std::string>{});
}

// JSON cannot hold raw bytes, so the PNG is written as base64 text.
std::string GameHandler::SaveTextureToJson(const Texture& texture) {
    const std::string json = Json{{"base64Texture", ToBase64(texture.Pixels().ToPng())}}.dump(4);
    Log::Info("{}", json);
    return json;
}

// The record must be loaded before its count goes to the dialogue. The cloud manager starts last,
// so a copy it brings in is not overwritten by the local load.
void GameHandler::StartUp() {
    Graphics::Get().cursor = cursorTex;
    saveData = LoadRecord();
    Dialogue::Get().SetVariable(RESCUED_VARIABLE, saveData.SaveCount);
    CloudArhiveManager::Instance()->Init();
}

SaveData GameHandler::LoadRecord() const {
    if (const auto stored = SaveStore::Get().LoadText(RECORD_KEY)) {
        try {
            return SaveData::FromJson(*stored);
        } catch (const std::exception& error) {
            // The damaged text has to be moved first, because the save below writes to the same
            // key.
            const std::string aside = SaveStore::Get().SetAside(RECORD_KEY, error.what());
            Notices::Get().Tell(aside, fmt::format("进度记录损坏，已另存为 {}", aside));
        }
    }
    Save();
    return saveData;
}

void GameHandler::Save() const {
    SaveStore::Get().SaveText(RECORD_KEY, saveData.ToJson());
}

// The counter must be a field of saveData, since that is what gets saved.
void GameHandler::SetAndSave(int& counter, int count) {
    counter = count;
    Save();
}

}  // namespace cinnabar
