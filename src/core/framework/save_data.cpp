/*
 * Turns a progress record into JSON and back, and compares and joins two records. Both directions,
 * Includes and MergedWith walk the one table in ForEachEntry, while Covers and Joined choose their
 * rule by the entry's type. A field left out of that table is therefore not written, read,
 * compared by Includes or merged.
 */
#include "core/framework/save_data.h"

#include "engine/storage/json.h"

#include <algorithm>
#include <limits>

namespace cinnabar {
namespace {

/// The entries in the order in which they are written.
template <class Visit>
void ForEachEntry(Visit visit) {
    // These keys are the saved format: after a rename, FromJson would throw on older texts, as the
    // old key would be unknown.
    visit("DeadCount", &SaveData::DeadCount);
    visit("SuccessCount", &SaveData::SuccessCount);
    visit("Boss1", &SaveData::Boss1);
    visit("Boss2", &SaveData::Boss2);
    visit("Boss3", &SaveData::Boss3);
    visit("PassLesson", &SaveData::PassLesson);
    visit("SaveCount", &SaveData::SaveCount);
    visit("collections", &SaveData::collections);
}

bool Covers(const auto& mine, const auto& theirs) {
    return mine >= theirs;
}

// Order and repeats do not matter: {3, 1} covers {1, 1}, and an empty `theirs` is always covered.
bool Covers(const std::vector<int>& mine, const std::vector<int>& theirs) {
    return std::ranges::all_of(theirs, [&](int id) { return std::ranges::count(mine, id) > 0; });
}

auto Joined(const auto& mine, const auto& theirs) {
    return std::max(mine, theirs);
}

// Keeps the order of `mine` and appends what is new: {1, 2} with {2, 5} gives {1, 2, 5}.
std::vector<int> Joined(const std::vector<int>& mine, const std::vector<int>& theirs) {
    std::vector<int> both = mine;
    for (const int id : theirs) {
        if (std::ranges::count(both, id) == 0) both.push_back(id);
    }
    return both;
}

}  // namespace

std::string SaveData::ToJson() const {
    Json json;
    ForEachEntry([&](const char* key, auto entry) { json[key] = this->*entry; });
    return json.dump();
}

SaveData SaveData::FromJson(const std::string& text) {
    const Json json = Json::parse(text);
    // Taken for a new record, another kind of text would be saved over, and its progress lost.
    if (!json.is_object() || json.empty()) throw std::runtime_error("the text is no record");
    SaveData record;
    std::size_t known = 0;
    ForEachEntry([&](const char* key, auto entry) {
        if (!json.contains(key)) return;
        ++known;
        auto& value = record.*entry;
        value = json[key].get<std::remove_reference_t<decltype(value)>>();
        // The library would quietly turn 1.5 or true into a counter.
        if (json[key] != Json(value)) throw std::runtime_error(std::string("a wrong value for ") + key);
    });
    // Found entries are counted against the size: DeadCount beside one foreign key gives 1 of 2,
    // and throws.
    if (known < json.size()) throw std::runtime_error("entries that a record does not have");
    return record;
}

bool SaveData::Includes(const SaveData& other) const {
    bool includes = true;
    ForEachEntry([&](const char*, auto entry) { includes = includes && Covers(this->*entry, other.*entry); });
    return includes;
}

SaveData SaveData::MergedWith(const SaveData& other) const {
    SaveData merged;
    ForEachEntry([&](const char*, auto entry) { merged.*entry = Joined(this->*entry, other.*entry); });
    return merged;
}

int OneMore(int count) {
    if (count == std::numeric_limits<int>::max()) return count;
    return count + 1;
}

}  // namespace cinnabar
