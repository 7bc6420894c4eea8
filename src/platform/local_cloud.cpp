#include "engine/base/log.h"
#include "engine/scene/host.h"
#include "engine/scene/threads.h"
#include "platform/cloud_service.h"

#include <filesystem>
#include <fstream>
#include <iterator>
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
    /// At once, so that no save that is asked for later can overtake it.
    void SetAside(int index, std::function<void(std::string)> answer) override { answer(MoveAside(index)); }

private:
    fs::path PathOf(int index) const { return folder / fmt::format("slot-{}", index); }

    /// A slot's file is its title on the first line, then its data.
    Reading Read(int index) {
        const std::scoped_lock lock(mutex);
        std::error_code error;
        if (!fs::exists(PathOf(index), error)) return {.failed = !!error};
        std::ifstream file(PathOf(index), std::ios::binary);
        std::string text;
        try {
            text.assign(std::istreambuf_iterator<char>(file), {});
        } catch (const std::ios_base::failure& failure) {
            // The bytes that did come are no answer: the slot may hold a whole record all the same.
            Log::Warning("cannot read {}: {}", PathOf(index).string(), failure.what());
            return {.failed = true};
        }
        if (!file.is_open()) return {.failed = true};
        if (file.bad()) return {.failed = true};
        ArchiveRecord record{index, text.substr(0, text.find('\n')), ""};
        if (record.title.size() < text.size()) record.data = text.substr(record.title.size() + 1);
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
        std::ofstream file(draft, std::ios::binary);
        file << record.title << '\n' << record.data;
        // Only a draft that was written and closed whole may take the slot's place.
        file.close();
        if (file) fs::rename(draft, PathOf(record.index), error);
        if (file && !error) return;
        fs::remove(draft, error);
        Log::Warning("cannot write {}", PathOf(record.index).string());
    }

    std::string MoveAside(int index) {
        const std::scoped_lock lock(mutex);
        std::error_code error;
        for (int number = 1;; ++number) {
            const fs::path aside = PathOf(index) += fmt::format(".damaged-{}", number);
            // Renaming over a file that could not be looked at might lose it.
            if (fs::exists(aside, error)) continue;
            if (!error) fs::rename(PathOf(index), aside, error);
            if (!error) return aside.filename().string();
            Log::Warning("cannot set {} aside: {}", PathOf(index).string(), error.message());
            return "";
        }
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
