#pragma once

#include <string>
#include <vector>

namespace cinnabar {

/// The progress that outlives a run.
struct SaveData {
    std::string ToJson() const;
    /// Missing entries are as in a new record, as in a record of an older game. Throws when the text is no
    /// record: not an object, an empty one, one with an entry that a record does not have, or a wrong value.
    static SaveData FromJson(const std::string& text);
    /// Whether all the progress of `other` is here too. Progress only grows, so `other` is then the older.
    bool Includes(const SaveData& other) const;
    /// The progress of both: each counter the larger, and the talismans of both, these first.
    SaveData MergedWith(const SaveData& other) const;
    bool operator==(const SaveData&) const = default;

    int DeadCount = 0;
    int SuccessCount = 0;
    /// Kills of the first, the second and the final boss.
    int Boss1 = 0, Boss2 = 0, Boss3 = 0;
    /// Home has been reached once, so the tutorial is no longer offered first.
    bool PassLesson = false;
    /// Talisman spirits rescued.
    int SaveCount = 0;
    /// Every talisman ever equipped, in that order.
    std::vector<int> collections{};
};

/// One more than `count`; a counter that has reached the largest int stays there rather than overflow.
int OneMore(int count);

}  // namespace cinnabar
