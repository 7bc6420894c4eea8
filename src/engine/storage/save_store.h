#pragma once

#include "engine/scene/system.h"

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3;

namespace cinnabar {

/// Something that befell the saves, for the game to tell the player in its own words.
struct SaveTrouble {
    enum class Kind {
        FileSetAside,  ///< the damaged save file is kept whole as `name`; what could be read came back
        CannotWrite,   ///< what is saved stays in memory, and every save tries the disk again
        CannotRead,    ///< nothing is written over a file that cannot be read, until the game is closed
    };

    Kind kind;
    std::string name{};
    /// Of a file set aside: how many of its entries came back.
    std::size_t broughtBack = 0;

    bool operator==(const SaveTrouble&) const = default;
};

/// Texts by key in an SQLite file in the user's data folder; json.h stores typed values in them. Each save
/// is whole or not there, whenever the process dies. A damaged file is set aside under another name, and
/// whatever can still be read from it is brought back. A save that the disk refuses is kept in memory, where
/// loads see it, and reaches the disk with the first save that the disk takes again.
class SaveStore : public Service<SaveStore> {
public:
    SaveStore();
    ~SaveStore() override;

    bool KeyExists(std::string_view key) { return LoadText(key).has_value(); }
    std::optional<std::string> LoadText(std::string_view key);
    void SaveText(std::string_view key, std::string_view text);
    /// Moves a value that cannot be read to a key of its own, so that nothing overwrites it; returns that
    /// key.
    std::string SetAside(std::string_view key, std::string_view reason);
    /// Every key with its text, in alphabetical order.
    std::vector<std::pair<std::string, std::string>> Entries();
    /// What befell the saves since the last call, oldest first; each is also logged.
    std::vector<SaveTrouble> TakeTroubles();

    /// Replaces a file in the data folder as a whole, or else leaves the old one and no draft; a failure is
    /// logged.
    static void WriteFile(const std::string& name, std::string_view bytes);

private:
    /// Changes that have not reached the disk yet: a text, or nothing for a key that has gone.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

    /// Opens the file in the data folder, setting a damaged one aside; a failure is logged and reported.
    bool OpenDisk();
    /// Brings back into `unwritten` what can still be read from `path`, which stays as it is, except where
    /// `unwritten` already holds something newer; returns how many entries could be read.
    std::size_t Salvage(const std::string& path);
    /// Writes every unwritten change in one transaction, or none.
    void WriteThrough();
    /// Logs and reports the first of a run of saves that the disk refuses.
    void Failed(int failure);
    /// After this, what the store answers may not be what the file holds, so it is never written again.
    void StopWriting(int failure);
    void Report(SaveTrouble trouble);

    sqlite3* database = nullptr;
    Changes unwritten;
    bool mayWrite = true;
    bool isFailing = false;
    std::vector<SaveTrouble> troubles;
};

}  // namespace cinnabar
