/*
 * Brings a folder of baked files up to date with its sources and redoes only what has changed. A
 * ledger in the baked folder keeps, for each source, a fingerprint of its inputs and the names of
 * the files it gave. BakeFolder compares the two, deletes results that are stale or have lost
 * their source, bakes what is due on several threads and writes the ledger anew.
 */
#include "bake/bakery.h"

#include "bake/sheet.h"
#include "bake/sound.h"
#include "engine/base/value.h"

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <map>
#include <sstream>
#include <thread>

namespace cinnabar::bake {
namespace {

/// Raise this when the same sources should give other results.
constexpr std::string_view BAKE_VERSION = "6";

// The error lives for one run only; it is never written to the ledger.
struct Record {
    std::size_t fingerprint = 0;
    Outputs outputs;
    std::string error;
};

/// By the source's name.
using Ledger = std::map<std::string, Record>;

// A line holds the quoted name, the fingerprint and the quoted outputs. A missing ledger reads as
// empty text, so every source is due.
Ledger ReadLedger(const fs::path& path) {
    Ledger ledger;
    std::istringstream lines(ReadFile(path));
    for (std::string line, name, output; std::getline(lines, line);) {
        std::istringstream words(line);
        words >> std::quoted(name);
        words >> ledger[name].fingerprint;
        while (words >> std::quoted(output)) ledger[name].outputs.push_back(output);
    }
    return ledger;
}

void WriteLedger(const fs::path& path, const Ledger& ledger) {
    std::ostringstream text;
    for (const auto& [name, record] : ledger) {
        // Without an entry a failed source finds no fingerprint in the next run, and is tried
        // again.
        if (!record.error.empty()) continue;
        text << std::quoted(name) << ' ' << record.fingerprint;
        for (const std::string& output : record.outputs) text << ' ' << std::quoted(output);
        text << '\n';
    }
    WriteFile(path, text.str());
}

bool IsSource(fs::path path) {
    const fs::path ending = path.extension();
    // A painted sheet beside a drawing is baked with it.
    if (ending == ".png") return !fs::exists(path.replace_extension(".svg"));
    return ending == ".svg" || ending == ".abc" || ending == ".sfx";
}

// Inputs that do not exist count as empty text. Without a pose file the path is the content folder
// itself, which is no regular file and so reads as nothing.
std::size_t Fingerprint(const Source& source, const std::string& palette) {
    return std::hash<std::string>()(std::string(BAKE_VERSION) + palette + ReadFile(source.Path()) +
                                    ReadFile(source.content / source.Poses()) +
                                    ReadFile(source.Path().replace_extension(".png")));
}

// Runs on a bakery thread, where an escaping exception would end the program, so errors are kept
// in the record.
void Bake(const Source& source, const Palette& palette, Record& record) {
    try {
        const fs::path ending = source.name.extension();
        record.outputs = ending == ".abc"   ? BakeTune(source)
                         : ending == ".sfx" ? BakeRecipe(source)
                                            : BakeSheet(source, palette);
    } catch (const ContentError& error) {
        record.error = error.what();
    } catch (const std::exception& error) {
        record.error = source.name.string() + ": " + error.what();
    }
}

}  // namespace

Report BakeFolder(const fs::path& content, const fs::path& baked, const std::string& only) {
    const std::string paletteText = ReadFile(content / "palette.txt");
    const Palette palette(paletteText);
    // An empty `only` is found in every name, so by default all sources are wanted.
    const auto isWanted = [&](const std::string& name) { return name.find(only) != name.npos; };

    Ledger old = ReadLedger(baked / "ledger.txt"), ledger;
    std::vector<Source> due;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        const Source source{entry.path().lexically_relative(content), content, baked};
        if (!IsSource(entry.path()) || !isWanted(source.name)) continue;
        const std::size_t fingerprint = Fingerprint(source, paletteText);
        // An unknown source gets an empty record here, with fingerprint 0 and nothing to delete.
        const Record& known = old[source.name];
        if (known.fingerprint == fingerprint &&
            std::ranges::all_of(known.outputs, [&](const auto& file) { return fs::exists(baked / file); })) {
            // Taking the record out of `old` is what keeps its files from being removed below.
            ledger.insert(old.extract(source.name));
        } else {
            ledger[source.name].fingerprint = fingerprint;
            due.push_back(source);
        }
    }
    // Left in `old` are sources that changed, are gone or were not looked at; the last keep their
    // records. This must come before the baking, as a new result often has the old one's name.
    for (const auto& [name, record] : old) {
        if (!isWanted(name)) ledger[name] = record;
        for (const std::string& file : isWanted(name) ? record.outputs : Outputs{}) fs::remove(baked / file);
    }

    std::atomic<std::size_t> next = 0;
    // The library may answer 0 when it cannot tell the number of cores.
    std::vector<std::jthread> bakers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& baker : bakers) {
        baker = std::jthread([&] {
            // The shared counter gives each index to one thread. All ledger entries exist by now,
            // so the threads change only their own records, never the map, and need no lock.
            for (std::size_t i = next++; i < due.size(); i = next++)
                Bake(due[i], palette, ledger.at(due[i].name));
        });
    }
    // Destroying the threads joins them; only then are the records complete.
    bakers.clear();
    WriteLedger(baked / "ledger.txt", ledger);

    Report report{static_cast<int>(due.size()), {}, {}};
    for (const auto& [name, record] : ledger) {
        if (!record.error.empty()) report.errors.push_back(record.error);
        if (isWanted(name))
            report.outputs.insert(report.outputs.end(), record.outputs.begin(), record.outputs.end());
    }
    return report;
}

}  // namespace cinnabar::bake
