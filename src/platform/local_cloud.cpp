#include "engine/base/log.h"
#include "engine/scene/host.h"
#include "engine/scene/threads.h"
#include "platform/cloud_service.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace cinnabar {
namespace {

namespace fs = std::filesystem;

class LocalArchive : public CloudArchive, public std::enable_shared_from_this<LocalArchive> {
public:
    explicit LocalArchive(fs::path folder) : folder(std::move(folder)) {}

    void Get(int index, std::function<void(Reading)> answer) override {
        Threads::Get().Launch([self = shared_from_this(), index, answer] { answer(self->Read(index)); });
    }
    void Save(ArchiveRecord record) override {
        Threads::Get().Launch(
            [self = shared_from_this(), record, serial = ++asked] { self->Write(record, serial); });
    }

private:
    fs::path PathOf(int index) const { return folder / fmt::format("slot-{}", index); }

    /// A slot's file is its title on the first line, then its data.
    Reading Read(int index) {
        const std::scoped_lock lock(mutex);
        std::error_code error;
        if (!fs::exists(PathOf(index), error)) return {.failed = !!error};
        ArchiveRecord record{index, "", ""};
        std::ifstream file(PathOf(index));
        if (!std::getline(file, record.title) || std::getline(file, record.data, '\0').bad())
            return {.failed = true};
        return {.record = record};
    }

    void Write(const ArchiveRecord& record, int serial) {
        const std::scoped_lock lock(mutex);
        // Threads may overtake one another.
        if (serial < written) return;
        written = serial;
        std::error_code error;
        fs::create_directories(folder, error);
        const fs::path draft = PathOf(record.index) += ".new";
        const bool complete = (std::ofstream(draft) << record.title << '\n'
                                                    << record.data << std::flush)
                                  .good();
        if (complete) fs::rename(draft, PathOf(record.index), error);
        if (!complete || error) Log::Warning("cannot write {}", PathOf(record.index).string());
    }

    const fs::path folder;
    std::mutex mutex;
    int asked = 0, written = 0;
};

class LocalCloud : public CloudService {
public:
    void Start(const std::string&, UserListener started, UserListener) override {
        if (Host().dataFolder.empty()) return;
        Threads::Get().Launch([started, folder = Host().dataFolder + "/cloud/local"] {
            started(std::make_shared<LocalArchive>(folder));
        });
    }
};

}  // namespace

std::unique_ptr<CloudService> MakeLocalCloud() {
    return std::make_unique<LocalCloud>();
}

}  // namespace cinnabar
