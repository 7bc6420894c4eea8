#include "engine/storage/save_store.h"

#include "engine/base/log.h"
#include "engine/modules.h"
#include "engine/scene/host.h"
#include "engine/scene/registry.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

namespace cinnabar {
namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 500;

std::string StorePath() {
    return Host().dataFolder + "/save.db";
}

template <class IsTaken>
std::string NameForDamaged(std::string_view name, IsTaken isTaken) {
    for (int number = 1;; ++number) {
        if (std::string candidate = fmt::format("{}.damaged-{}", name, number); !isTaken(candidate))
            return candidate;
    }
}

}  // namespace

SaveStore::SaveStore() {
    if (Host().dataFolder.empty()) {
        Open(":memory:");
        return;
    }
    std::error_code error;
    fs::create_directories(Host().dataFolder, error);
    const std::string path = StorePath();
    int result = Open(path);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        sqlite3_close(std::exchange(database, nullptr));
        const std::string aside =
            NameForDamaged(path, [&](const std::string& name) { return fs::exists(name, error); });
        fs::rename(path + "-journal", aside + "-journal", error);
        fs::rename(path, aside, error);
        if (!error) Log::Warning("the save file is damaged; it is kept as {}", aside);
        if (!error) result = Open(path);
    }
    if (result != SQLITE_OK) CarryOnInMemory(result);
}

SaveStore::~SaveStore() {
    sqlite3_close(database);
}

std::optional<std::string> SaveStore::LoadText(std::string_view key) {
    std::optional<std::string> text;
    const int result = Execute("SELECT value FROM entries WHERE key = ?", {key},
                               [&](std::string value, auto) { text = std::move(value); });
    // Otherwise the caller would take the key for missing, and save over it.
    if (result != SQLITE_OK) CarryOnInMemory(result);
    return text;
}

void SaveStore::SaveText(std::string_view key, std::string_view text) {
    const auto save = [&] { return Execute("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, text}); };
    if (const int result = save(); result != SQLITE_OK) {
        CarryOnInMemory(result);
        save();
    }
}

std::string SaveStore::SetAside(std::string_view key, std::string_view reason) {
    const std::string aside = NameForDamaged(key, [&](const std::string& name) { return KeyExists(name); });
    const int result = Execute("UPDATE entries SET key = ? WHERE key = ?", {aside, key});
    Log::Warning("the saved '{}' is damaged ({}); it is kept as '{}'", key, reason, aside);
    if (result != SQLITE_OK) CarryOnInMemory(result);
    return aside;
}

std::vector<std::pair<std::string, std::string>> SaveStore::Entries() {
    std::vector<std::pair<std::string, std::string>> entries;
    Execute("SELECT key, value FROM entries ORDER BY key", {},
            [&](std::string key, std::string value) { entries.emplace_back(key, value); });
    return entries;
}

void SaveStore::WriteFile(const std::string& name, std::string_view bytes) {
    if (Host().dataFolder.empty()) return;
    const std::string path = Host().dataFolder + "/" + name, draft = path + ".new";
    const bool written = (std::ofstream(draft, std::ios::binary) << bytes << std::flush).good();
    std::error_code error;
    if (written) fs::rename(draft, path, error);
    if (!written || error) Log::Warning("cannot write {}", path);
}

int SaveStore::Open(const std::string& path) {
    sqlite3_close(database);
    int result = sqlite3_open(path.c_str(), &database);
    sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
    // The store is read at the start and written a few times a run, and every win adds a skin to it: a small
    // cache keeps its memory from growing with the file.
    if (result == SQLITE_OK) result = Execute("PRAGMA cache_size = -64");
    bool isSound = true;
    if (result == SQLITE_OK)
        result = Execute("PRAGMA integrity_check", {},
                         [&](const std::string& verdict, const std::string&) { isSound &= verdict == "ok"; });
    if (result == SQLITE_OK)
        result = isSound ? Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT)")
                         : SQLITE_CORRUPT;
    return result;
}

int SaveStore::Execute(const char* sql, std::initializer_list<std::string_view> arguments, const Row& onRow) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (result != SQLITE_OK) return result;
    int index = 0;
    for (const std::string_view text : arguments)
        sqlite3_bind_text(statement, ++index, text.data(), text.size(), SQLITE_STATIC);
    const auto column = [&](int number) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, number));
        return std::string(text ? text : "");
    };
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) onRow(column(0), column(1));
    sqlite3_finalize(statement);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void SaveStore::CarryOnInMemory(int failure) {
    Log::Error("cannot save to {} ({}); progress will be lost on quitting", StorePath(),
               sqlite3_errstr(failure));
    const auto readable = Entries();
    Open(":memory:");
    for (const auto& [key, text] : readable) Execute("INSERT INTO entries VALUES (?, ?)", {key, text});
}

void RegisterStorage(Registry& registry) {
    registry.AddSystem<SaveStore>();
}

}  // namespace cinnabar
