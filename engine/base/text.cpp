/*
 * Cuts text into views of the caller's characters, without copying, so the results last only as
 * long as those do.
 */
#include "engine/base/text.h"

namespace Engine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // There is always a last piece: "a," gives "a" and "", and empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

}  // namespace Engine
