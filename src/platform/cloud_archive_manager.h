#pragma once

#include "core/framework/mono_singleton.h"
#include "platform/cloud_service.h"

namespace cinnabar {

/// Keeps a copy of the progress record in the signed-in user's archive. The copy that is read at start-up,
/// or after a change of user, replaces the record in memory, unless it is an older state of that record.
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

    /// Empty while no user is signed in.
    std::shared_ptr<CloudArchive> archive;
    /// Tells the answer for this user from a late one for the user before.
    int userSerial = 0;
    bool mayUpload = false;
    bool uploadIsWaiting = false;
};

}  // namespace cinnabar
