#include "core/framework/save_data.h"

#include "engine/storage/json.h"

#include <algorithm>
#include <limits>

namespace cinnabar {
namespace {

/// The entries in the order in which they are written.
template <class Record, class Visit>
void ForEachEntry(Record& record, Visit visit) {
    visit("DeadCount", record.DeadCount);
    visit("SuccessCount", record.SuccessCount);
    visit("Boss1", record.Boss1);
    visit("Boss2", record.Boss2);
    visit("Boss3", record.Boss3);
    visit("PassLesson", record.PassLesson);
    visit("SaveCount", record.SaveCount);
    visit("collections", record.collections);
}

}  // namespace

std::string SaveData::ToJson() const {
    Json json;
    ForEachEntry(*this, [&](const char* key, const auto& value) { json[key] = value; });
    return json.dump();
}

SaveData SaveData::FromJson(const std::string& text) {
    const Json json = Json::parse(text);
    SaveData record;
    ForEachEntry(record, [&](const char* key, auto& value) {
        value = json.value(key, value);
        // The library would quietly turn 1.5 or true into a counter.
        if (json.contains(key) && json[key] != Json(value))
            throw std::runtime_error(std::string("a wrong value for ") + key);
    });
    return record;
}

bool SaveData::Includes(const SaveData& other) const {
    const auto isCollected = [this](int id) { return std::ranges::count(collections, id) > 0; };
    return DeadCount >= other.DeadCount && SuccessCount >= other.SuccessCount && Boss1 >= other.Boss1 &&
           Boss2 >= other.Boss2 && Boss3 >= other.Boss3 && PassLesson >= other.PassLesson &&
           SaveCount >= other.SaveCount && std::ranges::all_of(other.collections, isCollected);
}

int OneMore(int count) {
    if (count == std::numeric_limits<int>::max()) return count;
    return count + 1;
}

}  // namespace cinnabar
