/*
 * Reads the user's cloud slot, brings it together with the progress record, and only then lets
 * uploads through. Answers are posted to the main thread before they touch any state, and those to
 * a read or a set-aside are dropped if the user has changed. A start or a change of user leads
 * through Get to OnRead, which ends in AllowUploads, in a set-aside, or with uploads left off.
 */
#include "platform/cloud_archive_manager.h"

#include "combat/spells/spell_handler.h"
#include "core/framework/game_handler.h"
#include "core/framework/notices.h"
#include "core/framework/scene_handler.h"
#include "engine/base/log.h"
#include "engine/scene/threads.h"
#include "platform/pages.h"
#include "platform/providers.h"
#include "platform/rewarded_video.h"

namespace cinnabar {
namespace {

constexpr int SLOT = 1;
constexpr const char* TITLE = "SaveData";

/// Throws when the slot holds anything but a record of this game.
SaveData ParseCopy(const ArchiveRecord& record) {
    if (record.title != TITLE) throw std::runtime_error("the slot is not the game's");
    if (record.data.empty()) throw std::runtime_error("the slot holds only its title");
    return SaveData::FromJson(record.data);
}

// Only warns and tells the player. Uploads stay off because both callers return without reaching
// AllowUploads.
void KeepUploadsOff(std::string_view reason) {
    Log::Warning("the cloud copy in slot {} is left alone, and nothing is uploaded over it: {}", SLOT,
                 reason);
    Notices::Get().Tell("cloud unreadable", "无法读取云端存档，进度暂不上传");
}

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
    // Requests made before the slot is read shrink to one flag, and the later upload sends the
    // record as it is by then. mayUpload is set only after a read through archive, so archive is
    // there when it is true.
    uploadIsWaiting = !mayUpload;
    if (mayUpload) archive->Save({SLOT, TITLE, GameHandler::Instance()->saveData.ToJson()});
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
    // Uploads close until the new user's slot is read, and a request still waiting is dropped, so
    // that it cannot carry the old user's progress into the new archive.
    mayUpload = uploadIsWaiting = false;
    // A video that is still running earns the new user nothing.
    main::Instance()->ChangeAward(AwardType::spell);
    SpellHandler::Instance()->Initialization();
    SceneHandler::Instance()->BackToStart();
    Log::Info("{}", archive ? "读取新玩家存档" : "新建存档");
    // With an archive, OnRead empties the record once the answer comes; without one it is emptied
    // here.
    if (archive) return Get(true);
    GameHandler::Instance()->ReplaceRecord({});
}

CloudArhiveManager::Poster CloudArhiveManager::ForThisUser() const {
    return [serial = userSerial, mainThread = Threads::Get().MainThread()](std::function<void()> work) {
        mainThread.Post([serial, work] {
            // Compared when the work runs, not when it is posted: a read asked for at serial 1 is
            // dropped if the serial is 2 by then.
            if (Instance()->userSerial == serial) work();
        });
    };
}

void CloudArhiveManager::Get(bool userChanged) {
    archive->Get(SLOT, [post = ForThisUser(), userChanged](const CloudArchive::Reading& reading) {
        // The reading is copied, as the reference may be gone when the posted work runs.
        post([=] { Instance()->OnRead(reading, userChanged); });
    });
}

void CloudArhiveManager::OnRead(const CloudArchive::Reading& reading, bool userChanged) {
    // Another user's progress must not outlive the change.
    if (userChanged) GameHandler::Instance()->ReplaceRecord({});
    if (reading.failed) return KeepUploadsOff("the read failed");
    if (!reading.record) return AllowUploads();
    // Qualified because the method SaveData hides the struct's name inside this class.
    cinnabar::SaveData copy;
    try {
        copy = ParseCopy(*reading.record);
    } catch (const std::exception& error) {
        Log::Warning("the cloud copy in slot {} is damaged: {}", SLOT, error.what());
        return archive->SetAside(SLOT, [post = ForThisUser()](const std::string& kept) {
            post([=] { Instance()->OnSetAside(kept); });
        });
    }
    TakeCopy(copy, userChanged);
    AllowUploads();
}

void CloudArhiveManager::TakeCopy(const cinnabar::SaveData& copy, bool userChanged) {
    GameHandler& game = *GameHandler::Instance();
    if (game.saveData.Includes(copy)) return;
    // Progress made here and not uploaded yet is the cloud's to learn.
    if (!userChanged && !copy.Includes(game.saveData)) uploadIsWaiting = true;
    game.ReplaceRecord(game.saveData.MergedWith(copy));
}

void CloudArhiveManager::OnSetAside(const std::string& kept) {
    if (kept.empty()) return KeepUploadsOff("it is damaged, and cannot be set aside");
    Log::Warning("the damaged cloud copy in slot {} is kept as {}", SLOT, kept);
    Notices::Get().Tell("cloud set aside", fmt::format("云端存档损坏，已另存为 {}", kept));
    // The slot is empty now: it learns the progress at once.
    uploadIsWaiting = true;
    AllowUploads();
}

void CloudArhiveManager::AllowUploads() {
    // Set first, or SaveData would only mark the upload as waiting again.
    mayUpload = true;
    if (uploadIsWaiting) SaveData();
}

}  // namespace cinnabar
