#include "platform/cloud_archive_manager.h"

#include "combat/spells/spell_handler.h"
#include "core/framework/game_handler.h"
#include "core/framework/scene_handler.h"
#include "engine/base/log.h"
#include "engine/scene/threads.h"
#include "platform/pages.h"
#include "platform/providers.h"
#include "platform/rewarded_video.h"

namespace cinnabar {
namespace {

constexpr int SLOT = 1;

}  // namespace

void CloudArhiveManager::Init() {
    const auto onMainThread = [](auto handler) {
        return [handler, mainThread = Threads::Get().MainThread()](std::shared_ptr<CloudArchive> current) {
            mainThread.Post([handler, current] { std::invoke(handler, *Instance(), current); });
        };
    };
    Providers::Get().cloud->Start(PlatformSettings::Get().publicKey,
                                  onMainThread(&CloudArhiveManager::OnStarted),
                                  onMainThread(&CloudArhiveManager::OnUserChanged));
}

void CloudArhiveManager::SaveData() {
    uploadIsWaiting = !mayUpload;
    if (mayUpload) archive->Save({SLOT, "SaveData", GameHandler::Instance()->saveData.ToJson()});
}

void CloudArhiveManager::OnStarted(std::shared_ptr<CloudArchive> current) {
    // Overtaken by a change of user.
    if (userSerial != 0) return;
    archive = std::move(current);
    if (archive) Get(false);
}

void CloudArhiveManager::OnUserChanged(std::shared_ptr<CloudArchive> current) {
    archive = std::move(current);
    ++userSerial;
    mayUpload = uploadIsWaiting = false;
    // A video that is still running earns the new user nothing.
    main::Instance()->ChangeAward(AwardType::spell);
    SpellHandler::Instance()->Initialization();
    SceneHandler::Instance()->BackToStart();
    Log::Info("{}", archive ? "读取新玩家存档" : "新建存档");
    if (archive) return Get(true);
    GameHandler::Instance()->ReplaceRecord({});
}

void CloudArhiveManager::Get(bool userChanged) {
    archive->Get(SLOT, [userChanged, serial = userSerial,
                        mainThread = Threads::Get().MainThread()](const CloudArchive::Reading& reading) {
        mainThread.Post([=] {
            if (Instance()->userSerial == serial) Instance()->OnRead(reading, userChanged);
        });
    });
}

void CloudArhiveManager::OnRead(const CloudArchive::Reading& reading, bool userChanged) {
    const auto game = GameHandler::Instance();
    if (userChanged) game->ReplaceRecord({});
    try {
        if (reading.failed) throw std::runtime_error("the read failed");
        if (reading.record && !reading.record->data.empty()) {
            auto copy = SaveData::FromJson(reading.record->data);
            if (!game->saveData.Includes(copy)) game->ReplaceRecord(std::move(copy));
        }
    } catch (const std::exception& error) {
        return Log::Warning("the cloud copy in slot {} is left alone, and nothing is uploaded over it: {}",
                            SLOT, error.what());
    }
    mayUpload = true;
    if (uploadIsWaiting) SaveData();
}

}  // namespace cinnabar
