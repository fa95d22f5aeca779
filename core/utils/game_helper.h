#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"
#include "engine/platform/data.h"

namespace TessarGame::Core::Runtime::Utils {

template <class T1, class T2>
struct Pair {
    T1 Key{};
    T2 Value{};
};

using PairIntLong = Pair<std::int32_t, std::int64_t>;

namespace GameHelper {

/// Swaps each item in turn with a random one.
template <class List>
List& MixElementList(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::iter_swap(std::begin(list) + i, std::begin(list) + Random().Range(0, count));
    return list;
}

inline std::vector<std::string>& MixStringList(std::vector<std::string>& list) {
    return MixElementList(list);
}

/// Mixes both lists and joins them pair by pair with a blank, as far as the shorter one goes.
std::vector<std::string> MixTwoListString(std::vector<std::string>& prefix, std::vector<std::string>& suffixes);

/// From the range `from1`..`to1` to the range `from2`..`to2`, not clamped.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) * (to2 - from2) / (to1 - from1) + from2;
}

/// `source` without that ending, if it has it.
std::string TrimEnd(std::string_view source, std::string_view value);

namespace Json {
std::string Quoted(std::string_view text);
std::string Wrapped(const std::vector<std::string>& items, bool prettyPrint);
}  // namespace Json

/// `{"Items":[...]}`. An item is a bool, a number, a text, a named enumeration or a record with `ToJson()`.
template <class T>
std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
    std::vector<std::string> items;
    for (const T& item : list) {
        if constexpr (std::is_arithmetic_v<T>) {
            items.push_back(fmt::to_string(item));
        } else if constexpr (requires { item.ToJson(); }) {
            items.push_back(item.ToJson());
        } else {
            items.push_back(Json::Quoted(fmt::to_string(item)));
        }
    }
    return Json::Wrapped(items, prettyPrint);
}

/// The list that `ToJson` wrote; an empty one for the empty text. Any other text is a `Fault`.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    if (json.empty()) return {};
    try {
        return Data::Parse(json, "a list").Get("Items", std::vector<T>{});
    } catch (const FatalFault& fault) {
        throw Fault(fault.what());  // unlike a broken table, it need not end the game
    }
}

}  // namespace GameHelper

namespace IPValidator {

/// Whether the text contains a dotted address of four numbers from 0 to 255.
bool IsValidIPAddress(std::string_view text);

}  // namespace IPValidator
}  // namespace TessarGame::Core::Runtime::Utils
