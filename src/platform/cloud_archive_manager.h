#pragma once

#include "core/framework/mono_singleton.h"
#include "platform/cloud_service.h"

namespace cinnabar {

struct SaveData;

/// Keeps a copy of the progress record in the signed-in user's archive. The copy that is read at start-up is
/// merged into the record, unless it is an older state of it; after a change of user it replaces the record.
/// A copy that is no record is set aside before anything is uploaded over it.
class CloudArhiveManager : public MonoSingleton<CloudArhiveManager> {
public:
    void Init();
    /// Uploads the record, unless the slot could not be read: that would put a stranger's progress in its
    /// place.
    void SaveData();

private:
    void OnStarted(std::shared_ptr<CloudArchive> current);
    void OnUserChanged(std::shared_ptr<CloudArchive> current);
    void Get(bool userChanged);
    void OnRead(const CloudArchive::Reading& reading, bool userChanged);
    void TakeCopy(const cinnabar::SaveData& copy, bool userChanged);
    void OnSetAside(const std::string& kept);
    void AllowUploads();
    using Poster = std::function<void(std::function<void()>)>;
    /// Taken on the main thread, it hands work back to it from any thread, unless the user has changed
    /// in between.
    Poster ForThisUser() const;

    /// Empty while no user is signed in.
    std::shared_ptr<CloudArchive> archive;
    /// Tells the answer for this user from a late one for the user before.
    int userSerial = 0;
    bool mayUpload = false;
    bool uploadIsWaiting = false;
};

}  // namespace cinnabar
