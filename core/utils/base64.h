#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TessarGame::Core::Runtime::Utils::Base64 {

/// The standard alphabet with `=` padding, so the text's length is a multiple of 4.
std::string Encode(std::span<const std::uint8_t> bytes);

/// Nothing when the text is not such a text: a wrong length, a letter outside the alphabet, padding in the middle.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace TessarGame::Core::Runtime::Utils::Base64
