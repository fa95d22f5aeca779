/*
 * Implements the text helpers: joining shuffled lists, cutting an ending, writing JSON pieces and
 * finding an IP address.
 */
#include "core/utils/game_helper.h"

#include <regex>

#include <nlohmann/json.hpp>

namespace TessarGame::Core::Runtime::Utils {

std::vector<std::string> GameHelper::MixTwoListString(std::vector<std::string>& prefix,
                                                      std::vector<std::string>& suffixes) {
    // The caller's own lists are shuffled, and stay so afterwards.
    MixStringList(prefix);
    MixStringList(suffixes);
    std::vector<std::string> joined;
    for (std::size_t i = 0; i < std::min(prefix.size(), suffixes.size()); ++i) {
        joined.push_back(prefix[i] + " " + suffixes[i]);
    }
    return joined;
}

std::string GameHelper::TrimEnd(std::string_view source, std::string_view value) {
    // One ending goes, not a whole run: "abb" without "b" is "ab".
    if (source.ends_with(value)) source.remove_suffix(value.size());
    return std::string(source);
}

std::string GameHelper::Json::Quoted(std::string_view text) {
    // `dump` adds the quotes and escapes, and throws on invalid UTF-8.
    return nlohmann::ordered_json(text).dump();
}

std::string GameHelper::Json::Wrapped(const std::vector<std::string>& items, bool prettyPrint) {
    // Items go in as they are, so they must be JSON already.
    const std::string compact = fmt::format("{{\"Items\":[{}]}}", fmt::join(items, ","));
    return prettyPrint ? nlohmann::ordered_json::parse(compact).dump(4) : compact;
}

bool IPValidator::IsValidIPAddress(std::string_view text) {
    // Built once, as compiling a regex is slow. The `\b` at both ends prevents a match on part of
    // a longer number such as 300.
    static const std::regex address(fmt::format(R"(\b({0}\.){{3}}{0}\b)", R"((25[0-5]|2[0-4]\d|[01]?\d\d?))"));
    return std::regex_search(text.begin(), text.end(), address);
}

}  // namespace TessarGame::Core::Runtime::Utils
