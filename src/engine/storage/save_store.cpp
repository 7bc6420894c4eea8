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
/// The ending of a file that is being written, before it takes the place of the old one.
constexpr std::string_view DRAFT = ".new";

using Row = std::function<void(std::string first, std::string second)>;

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

/// Returns SQLite's result code.
int Execute(sqlite3* database, const char* sql, std::initializer_list<std::string_view> arguments = {},
            const Row& onRow = {}) {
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

void Close(sqlite3*& database) {
    sqlite3_close(database);
    database = nullptr;
}

/// Opens the store at `path` and checks it whole; returns SQLite's result code.
int Open(const std::string& path, sqlite3*& database) {
    Close(database);
    int result = sqlite3_open(path.c_str(), &database);
    sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
    // The store is read at the start and written a few times a run, and every win adds a skin to it: a small
    // cache keeps its memory from growing with the file.
    if (result == SQLITE_OK) result = Execute(database, "PRAGMA cache_size = -64");
    bool isSound = true;
    if (result == SQLITE_OK)
        result = Execute(database, "PRAGMA integrity_check", {},
                         [&](const std::string& verdict, const std::string&) { isSound &= verdict == "ok"; });
    if (result == SQLITE_OK && !isSound) result = SQLITE_CORRUPT;
    if (result == SQLITE_OK)
        result = Execute(database, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT)");
    return result;
}

/// A path written into a URI, where `?`, `#` and `%` mean something else.
std::string UriPath(const std::string& path) {
    std::string uri;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02x}", c);
        } else {
            uri += c;
        }
    }
    return uri;
}

/// A draft is never a save: a process that was killed while writing one leaves it behind, here or in the
/// folders of the local cloud copy.
void RemoveDrafts(const std::string& folder) {
    std::error_code error, ignored;
    const fs::recursive_directory_iterator end;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == DRAFT) fs::remove(entry->path(), ignored);
    }
}

}  // namespace

SaveStore::SaveStore() {
    if (Host().dataFolder.empty()) {
        Open(":memory:", database);
        return;
    }
    RemoveDrafts(Host().dataFolder);
    if (OpenDisk()) WriteThrough();
}

SaveStore::~SaveStore() {
    sqlite3_close(database);
}

std::optional<std::string> SaveStore::LoadText(std::string_view key) {
    if (const auto change = unwritten.find(key); change != unwritten.end()) return change->second;
    std::optional<std::string> text;
    if (!database) return text;
    const int result = Execute(database, "SELECT value FROM entries WHERE key = ?", {key},
                               [&](std::string value, auto) { text = std::move(value); });
    // Otherwise the caller would take the key for missing, and save over it.
    if (result != SQLITE_OK) StopWriting(result);
    return text;
}

void SaveStore::SaveText(std::string_view key, std::string_view text) {
    unwritten.insert_or_assign(std::string(key), std::string(text));
    WriteThrough();
}

std::string SaveStore::SetAside(std::string_view key, std::string_view reason) {
    const std::string aside = NameForDamaged(key, [&](const std::string& name) { return KeyExists(name); });
    auto text = LoadText(key);
    if (!text) return aside;
    unwritten.insert_or_assign(aside, std::move(text));
    unwritten.insert_or_assign(std::string(key), std::nullopt);
    Log::Warning("the saved '{}' is damaged ({}); it is kept as '{}'", key, reason, aside);
    WriteThrough();
    return aside;
}

std::vector<std::pair<std::string, std::string>> SaveStore::Entries() {
    std::map<std::string, std::string> entries;
    if (database) {
        const int result = Execute(database, "SELECT key, value FROM entries", {},
                                   [&](std::string key, std::string text) { entries.emplace(key, text); });
        if (result != SQLITE_OK) StopWriting(result);
    }
    for (const auto& [key, text] : unwritten) {
        if (text) {
            entries.insert_or_assign(key, *text);
        } else {
            entries.erase(key);
        }
    }
    return {entries.begin(), entries.end()};
}

std::vector<SaveTrouble> SaveStore::TakeTroubles() {
    std::vector<SaveTrouble> taken = std::move(troubles);
    troubles.clear();
    return taken;
}

void SaveStore::WriteFile(const std::string& name, std::string_view bytes) {
    if (Host().dataFolder.empty()) return;
    const std::string path = Host().dataFolder + "/" + name, draft = path + std::string(DRAFT);
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    const bool written = !file.fail();
    std::error_code error;
    if (written) fs::rename(draft, path, error);
    if (written && !error) return;
    fs::remove(draft, error);
    Log::Warning("cannot write {}", path);
    if (Exists()) Get().Report({SaveTrouble::Kind::CannotWrite});
}

bool SaveStore::OpenDisk() {
    std::error_code error;
    fs::create_directories(Host().dataFolder, error);
    const std::string path = StorePath();
    int result = Open(path, database);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        Close(database);
        const std::string aside =
            NameForDamaged(path, [&](const std::string& name) { return fs::exists(name, error); });
        fs::rename(path + "-journal", aside + "-journal", error);
        fs::rename(path, aside, error);
        if (error) {
            // Left where it is, it is read once into memory and never written over.
            Salvage(path);
            StopWriting(result);
            return false;
        }
        Log::Warning("the save file is damaged; it is kept as {}", aside);
        const std::size_t broughtBack = Salvage(aside);
        Report({SaveTrouble::Kind::FileSetAside, fs::path(aside).filename().string(), broughtBack});
        result = Open(path, database);
    }
    if (result == SQLITE_OK) return true;
    Close(database);
    // A file that holds something the store has not read is not written over blind; a missing or empty one
    // is made when the disk takes it.
    const auto size = fs::file_size(path, error);
    if (!error && size > 0) {
        StopWriting(result);
    } else {
        Failed(result);
    }
    return false;
}

std::size_t SaveStore::Salvage(const std::string& path) {
    sqlite3* damaged = nullptr;
    // Immutable, SQLite neither locks the file nor plays a journal back into it.
    sqlite3_open_v2(fmt::format("file:{}?immutable=1", UriPath(path)).c_str(), &damaged,
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::map<std::string, std::string> found;
    const Row keep = [&](std::string key, std::string text) { found.try_emplace(key, text); };
    // A scan of the table ends at its first damaged page; the index of the keys leads to the rows beyond.
    Execute(damaged, "SELECT key, value FROM entries NOT INDEXED", {}, keep);
    std::vector<std::string> indexed;
    Execute(damaged, "SELECT key, NULL FROM entries INDEXED BY sqlite_autoindex_entries_1", {},
            [&](std::string key, auto) { indexed.push_back(key); });
    for (const std::string& key : indexed) {
        if (!found.contains(key))
            Execute(damaged, "SELECT key, value FROM entries WHERE key = ?", {key}, keep);
    }
    sqlite3_close(damaged);
    for (auto& [key, text] : found) unwritten.try_emplace(key, std::move(text));
    Log::Warning("{} saved entries came back from {}", found.size(), path);
    return found.size();
}

void SaveStore::WriteThrough() {
    if (!mayWrite) return;
    if (unwritten.empty()) return;
    if (!database && !OpenDisk()) return;
    int result = Execute(database, "BEGIN IMMEDIATE");
    for (auto change = unwritten.begin(); result == SQLITE_OK && change != unwritten.end(); ++change) {
        const auto& [key, text] = *change;
        if (text) {
            result = Execute(database, "INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, *text});
        } else {
            result = Execute(database, "DELETE FROM entries WHERE key = ?", {key});
        }
    }
    if (result == SQLITE_OK) result = Execute(database, "COMMIT");
    if (result != SQLITE_OK) {
        // SQLite may have rolled back already, and then this fails and does no harm.
        Execute(database, "ROLLBACK");
        return Failed(result);
    }
    unwritten.clear();
    if (!isFailing) return;
    isFailing = false;
    Log::Info("saves reach {} again", StorePath());
}

void SaveStore::Failed(int failure) {
    if (isFailing) return;
    isFailing = true;
    Log::Error("cannot save to {} ({}); what is saved is kept, and each save tries again", StorePath(),
               sqlite3_errstr(failure));
    Report({SaveTrouble::Kind::CannotWrite});
}

void SaveStore::StopWriting(int failure) {
    if (!mayWrite) return;
    mayWrite = false;
    Log::Error("cannot read {} ({}); it is left alone, and what is saved lasts only until the game is closed",
               StorePath(), sqlite3_errstr(failure));
    Report({SaveTrouble::Kind::CannotRead});
}

void SaveStore::Report(SaveTrouble trouble) {
    troubles.push_back(std::move(trouble));
}

void RegisterStorage(Registry& registry) {
    registry.AddSystem<SaveStore>();
}

}  // namespace cinnabar
