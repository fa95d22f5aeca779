#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "hub/hub.h"

/// How lists, maps and long numbers are written into the store. Saves outlive updates: the forms are fixed.
namespace Common::CommonPlayerPrefsExtension {

/// As "1,0,1"; an empty list as the empty text.
void SetListInt(std::string_view key, std::span<const int> list);

/// Nothing for a missing key or the empty text. Pieces that are not integers are skipped.
std::optional<std::vector<int>> GetListInt(std::string_view key);

/// As "key,value,key,value"; an empty map deletes the key.
void SetDictIntInt(std::string_view key, const std::map<int, int>& map);

/// Unreadable pairs are skipped and the first pair of a key wins. An odd number of pieces reads as empty.
std::map<int, int> GetDictIntInt(std::string_view key);

void SetLong(std::string_view key, std::int64_t value);
std::int64_t GetLong(std::string_view key, std::int64_t fallback);

}  // namespace Common::CommonPlayerPrefsExtension

namespace Ormund {
namespace PlayerPrefsExtension = Common::CommonPlayerPrefsExtension;
}

namespace Lunvik {
namespace PlayerPrefsExtension = Common::CommonPlayerPrefsExtension;
}
