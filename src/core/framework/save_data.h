#pragma once

#include <string>
#include <vector>

namespace cinnabar {

/// The progress that outlives a run.
struct SaveData {
    std::string ToJson() const;
    /// Missing entries are as in a new record. Throws when the text is no record.
    static SaveData FromJson(const std::string& text);
    /// Whether all the progress of `other` is here too. Progress only grows, so `other` is then the older.
    bool Includes(const SaveData& other) const;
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
    std::vector<int> collections;
};

/// One more than `count`; a counter that has reached the largest int stays there rather than overflow.
int OneMore(int count);

}  // namespace cinnabar
