/*
 * Splits markup into runs of text, each with the colour on top of a stack that colour tags push
 * and pop, and decodes UTF-8 one character at a time.
 */
#include "engine/ui/text/markup.h"

#include <bit>
#include <cctype>

#include "engine/ui/text_style.h"

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// What stands between the brackets, if the text begins with a tag.
std::optional<std::string_view> LeadingTag(std::string_view text) {
    // Another opening bracket or a line end before the closing one means that this is plain text.
    const std::size_t end = text.find_first_of("<>\n", 1);
    if (end == text.npos || text[end] != '>') return std::nullopt;
    const bool isNamed = std::isalpha(static_cast<unsigned char>(text[text[1] == '/' ? 2 : 1]));
    return isNamed ? std::optional(text.substr(1, end - 1)) : std::nullopt;
}

void ApplyTag(std::string_view tag, std::vector<std::optional<Color>>& colors) {
    constexpr std::string_view Opening = "color=";
    // The bottom entry, no colour, is never popped, so colors.back() exists even after stray
    // closing tags.
    if (tag == "/color" && colors.size() > 1) colors.pop_back();
    if (!tag.starts_with(Opening)) return;
    std::string_view value = tag.substr(Opening.size());
    if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
    const auto color = Color::Parse(value);
    // An unreadable colour repeats the current one, so that its closing tag still has an entry to
    // pop.
    colors.push_back(color ? color : colors.back());
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view markup) {
    std::vector<TextRun> runs;
    std::vector<std::optional<Color>> colors(1);
    while (!markup.empty()) {
        if (const auto tag = markup.front() == '<' ? LeadingTag(markup) : std::nullopt) {
            ApplyTag(*tag, colors);
            markup.remove_prefix(tag->size() + 2);
        } else {
            // Searching from 1 takes a bracket that opens no tag as text, and guarantees progress:
            // "a<b" gives "a", then "<b".
            runs.push_back({markup.substr(0, markup.find('<', 1)), colors.back()});
            markup.remove_prefix(runs.back().text.size());
        }
    }
    return runs;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE3 has three, so its low four bits begin the character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in place, to be read as the next character's start.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::string WithoutMarkup(std::string_view markup) {
    std::string plain;
    for (const TextRun& run : ParseMarkup(markup)) plain += run.text;
    return plain;
}

}  // namespace Engine
