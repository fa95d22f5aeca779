#pragma once

#include <limits>
#include <map>
#include <string>

#include "hub/save/list_formats.h"

namespace Common {

/// Rewarded videos watched for each id of an enumeration (or each `int`), stored as one map.
template <class Id>
class VideoCounter {
public:
    explicit VideoCounter(std::string_view key) : key(key) {}

    void Load() {
        counts.clear();
        for (const auto& [id, count] : CommonPlayerPrefsExtension::GetDictIntInt(key)) {
            counts.emplace(static_cast<int>(static_cast<Id>(id)), std::clamp(count, 0, MostVideos));
        }
    }

    /// Writes the store, without a flush.
    void Save() const { CommonPlayerPrefsExtension::SetDictIntInt(key, counts); }

    int Get(Id id) const {
        const auto entry = counts.find(static_cast<int>(id));
        return entry == counts.end() ? 0 : entry->second;
    }

    /// Adds one and saves.
    void Increment(Id id) {
        counts[static_cast<int>(id)] = std::min(Get(id) + 1, MostVideos);
        Save();
    }

private:
    static constexpr int MostVideos = std::numeric_limits<int>::max() - 1;

    std::string key;
    std::map<int, int> counts;
};

}  // namespace Common
