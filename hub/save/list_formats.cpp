/*
 * Turns integer lists, integer maps and long numbers into store texts and back. Maps use the list
 * form, with ids and values in turn. Reading copes with damaged text by dropping the bad piece or
 * pair, giving an empty map, or using the fallback.
 */
#include "hub/save/list_formats.h"

#include <cctype>

#include <fmt/ranges.h>

#include "engine/base/text.h"
#include "engine/platform/store.h"

namespace Common {
namespace {

/// An optional sign and digits, with blanks around them.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    // The plus is removed only before a digit: "+5" becomes "5", but "+-5" keeps its plus and is
    // not turned into "-5".
    if (text.size() > 1 && text[0] == '+' && std::isdigit(static_cast<unsigned char>(text[1]))) text.remove_prefix(1);
    return ParseNumber<T>(text);
}

}  // namespace

void CommonPlayerPrefsExtension::SetListInt(std::string_view key, std::span<const int> list) {
    Store::SetText(key, fmt::format("{}", fmt::join(list, ",")));
}

std::optional<std::vector<int>> CommonPlayerPrefsExtension::GetListInt(std::string_view key) {
    const std::string text = Store::GetText(key);
    if (text.empty()) return std::nullopt;

    std::vector<int> list;
    for (const std::string_view piece : Split(text, ',')) {
        if (const auto number = ParseInteger<int>(piece)) {
            // A skipped piece leaves no gap: "1,x,0" reads as 1 and 0.
            list.push_back(*number);
        } else {
            Log::Error("GetListInt error : parse to int failed : {}", piece);
        }
    }
    return list;
}

void CommonPlayerPrefsExtension::SetDictIntInt(std::string_view key, const std::map<int, int>& map) {
    if (map.empty()) return Store::Delete(key);

    std::vector<int> pieces;
    // The map {3: 2, 7: 1} becomes "3,2,7,1". std::map iterates by ascending id, so equal maps
    // give equal text.
    for (const auto& [id, value] : map) pieces.insert(pieces.end(), {id, value});
    SetListInt(key, pieces);
}

std::map<int, int> CommonPlayerPrefsExtension::GetDictIntInt(std::string_view key) {
    const std::string text = Store::GetText(key);
    if (text.empty()) return {};

    const auto pieces = Split(text, ',');
    // Counts the pieces before parsing, so an unreadable one still holds its place and the later
    // pairs stay aligned. "3,x,7,1" gives {7: 1}, while "3,2,7" gives an empty map.
    if (pieces.size() % 2 != 0) {
        Log::Warning("Data corrupted for key {}. Length is odd.", key);
        return {};
    }
    std::map<int, int> map;
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        const auto id = ParseInteger<int>(pieces[i]);
        const auto value = ParseInteger<int>(pieces[i + 1]);
        if (id && value) map.emplace(*id, *value);
    }
    return map;
}

void CommonPlayerPrefsExtension::SetLong(std::string_view key, std::int64_t value) {
    Store::SetText(key, std::to_string(value));
}

std::int64_t CommonPlayerPrefsExtension::GetLong(std::string_view key, std::int64_t fallback) {
    // For an absent key the fallback's own text is parsed, so the warning below is left for stored
    // text that cannot be read.
    const std::string text = Store::GetText(key, std::to_string(fallback));
    if (const auto number = ParseInteger<std::int64_t>(text)) return *number;
    Log::Warning("The key {} holds '{}', which is no long number; using {}", key, text, fallback);
    return fallback;
}

}  // namespace Common
