#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace cinnabar {

struct ArchiveRecord {
    int index = 0;
    std::string title;
    std::string data;
};

/// One user's slots. Answers may come on any thread.
class CloudArchive {
public:
    struct Reading {
        bool failed = false;
        /// Empty for a slot that holds nothing.
        std::optional<ArchiveRecord> record{};
    };

    virtual ~CloudArchive() = default;
    virtual void Get(int index, std::function<void(Reading)> answer) = 0;
    virtual void Save(ArchiveRecord record) = 0;
};

/// An archive in a folder of its own, a file for each slot, answering on a thread of its own.
std::shared_ptr<CloudArchive> OpenLocalArchive(const std::string& folder);

}  // namespace cinnabar
