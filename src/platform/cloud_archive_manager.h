#pragma once

#include "core/framework/mono_singleton.h"
#include "platform/cloud_archive.h"

namespace cinnabar {

/// Keeps a copy of the progress record in the signed-in user's archive. The copy that is read at start-up
/// replaces the record in memory.
class CloudArhiveManager : public MonoSingleton<CloudArhiveManager> {
public:
    void Init();
    /// Uploads the record, unless the slot could not be read: that would put a stranger's progress in its
    /// place.
    void SaveData();

private:
    void OnRead(const CloudArchive::Reading& reading);

    /// Empty while no user is signed in.
    std::shared_ptr<CloudArchive> archive;
    bool mayUpload = false;
    bool uploadIsWaiting = false;
};

}  // namespace cinnabar
