#pragma once

#include <algorithm>
#include <string_view>

#include "hub/save/saved.h"

namespace Shared {

/// A stored level, held to the levels 1 to `levelCount` of its table: 1 when it is absent, or the table is empty.
inline int SavedLevel(std::string_view key, std::size_t levelCount) {
    return Common::Saved::Int(key, 1, 1, std::max(1, static_cast<int>(levelCount)));
}

}  // namespace Shared
