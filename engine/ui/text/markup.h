#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// A stretch of text between tags. It points into the markup.
struct TextRun {
    std::string_view text;
    std::optional<Color> color;
};

std::vector<TextRun> ParseMarkup(std::string_view markup);

/// Takes the first character off UTF-8 text that is not empty. A malformed one reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

}  // namespace Engine
