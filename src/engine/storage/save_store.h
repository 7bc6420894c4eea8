#pragma once

#include "engine/scene/system.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3;

namespace cinnabar {

/// Texts by key in an SQLite file in the user's data folder; json.h stores typed values in them. Each save
/// is whole or not there, whenever the process dies. A damaged file is set aside under another name. When the
/// folder cannot be written, that is logged, and what is saved lasts only as long as the process.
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

    /// Replaces a file in the data folder as a whole; a failure is logged.
    static void WriteFile(const std::string& name, std::string_view bytes);

private:
    using Row = std::function<void(std::string first, std::string second)>;

    /// Returns SQLite's result code.
    int Open(const std::string& path);
    int Execute(const char* sql, std::initializer_list<std::string_view> arguments = {},
                const Row& onRow = {});
    void CarryOnInMemory(int failure);

    sqlite3* database = nullptr;
};

}  // namespace cinnabar
