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
    /// Moves what a slot holds to where no save reaches it, and answers with the name it is kept under, or
    /// with an empty one when it could not be moved. Saves asked for after this come after it.
    virtual void SetAside(int index, std::function<void(std::string kept)> answer) = 0;
};

/// Knows who is signed in, and has an archive for each user.
class CloudService {
public:
    /// Called on any thread with the signed-in user's archive, or with none.
    using UserListener = std::function<void(std::shared_ptr<CloudArchive>)>;

    virtual ~CloudService() = default;
    /// A start that fails is never answered.
    virtual void Start(const std::string& publicKey, UserListener started, UserListener userChanged) = 0;
};

/// A single user, whose slots are files in the data folder.
std::unique_ptr<CloudService> MakeLocalCloud();

}  // namespace cinnabar
