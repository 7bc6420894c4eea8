#include "platform/cloud_archive_manager.h"

#include "core/framework/game_handler.h"
#include "engine/base/log.h"
#include "engine/scene/host.h"
#include "engine/scene/threads.h"

namespace cinnabar {
namespace {

constexpr int SLOT = 1;

}  // namespace

void CloudArhiveManager::Init() {
    if (Host().dataFolder.empty()) return;
    archive = OpenLocalArchive(Host().dataFolder + "/cloud/local");
    archive->Get(SLOT, [mainThread = Threads::Get().MainThread()](const CloudArchive::Reading& reading) {
        mainThread.Post([reading] { Instance()->OnRead(reading); });
    });
}

void CloudArhiveManager::SaveData() {
    uploadIsWaiting = !mayUpload;
    if (mayUpload) archive->Save({SLOT, "SaveData", GameHandler::Instance()->saveData.ToJson()});
}

void CloudArhiveManager::OnRead(const CloudArchive::Reading& reading) {
    try {
        if (reading.failed) throw std::runtime_error("the read failed");
        if (reading.record) GameHandler::Instance()->saveData = SaveData::FromJson(reading.record->data);
    } catch (const std::exception& error) {
        return Log::Warning("the cloud copy is left alone: {}", error.what());
    }
    mayUpload = true;
    if (uploadIsWaiting) SaveData();
}

}  // namespace cinnabar
