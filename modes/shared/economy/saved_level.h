#pragma once

#include <algorithm>
#include <string_view>

#include "engine/platform/store.h"
#include "hub/save/saved.h"

namespace Shared {

/// A stored level, held to the levels 1 to `levelCount` of its table: 1 when it is absent, or the table is empty.
inline int SavedLevel(std::string_view key, std::size_t levelCount) {
    return Common::Saved::Int(key, 1, 1, std::max(1, static_cast<int>(levelCount)));
}

/// A level that other modes keep too, whose tables may reach further: past this mode's last row it plays as that
/// row, and it is written back as it was read until the player changes it here.
class SharedLevel {
public:
    /// The level to play, as `Saved::Int` reads it.
    int Load(std::string_view key, int fallback, int least, int most) {
        played = Common::Saved::Int(key, fallback, least, most);
        kept = std::max(Engine::Store::GetInt(key, played), played);  // a damaged value below the range is not kept
        return played;
    }
    int Load(std::string_view key, std::size_t levelCount) {
        return Load(key, 1, 1, std::max(1, static_cast<int>(levelCount)));
    }

    /// What to store for the level played now: a change of the player's is stored as it is, and from then on the
    /// level read is forgotten.
    int ToWrite(int now) {
        if (now != played) played = kept = now;
        return kept;
    }

private:
    int played = 1;
    int kept = 1;
};

}  // namespace Shared
