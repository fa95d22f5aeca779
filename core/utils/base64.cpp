/*
 * Turns bytes into Base64 text and back. Both ways work on a group of 24 bits, which is three
 * bytes or four letters of six bits. `Encode` looks letters up in `Alphabet`, and `Decode` uses
 * the reverse table `Values`, giving up at the first letter that does not fit.
 */
#include "core/utils/base64.h"

#include <array>

namespace TessarGame::Core::Runtime::Utils::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> Values = [] {
    std::array<int, 256> values{};
    // -1 marks what is outside the alphabet, and that includes `=`.
    values.fill(-1);
    for (int i = 0; i < static_cast<int>(Alphabet.size()); ++i) values[static_cast<unsigned char>(Alphabet[i])] = i;
    return values;
}();

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounded up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 letters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) group = group << 8 | (k < count ? bytes[i + k] : 0);
        for (std::size_t k = 0; k < 4; ++k) {
            // `count` bytes fill `count` + 1 letters. The single byte 0x4D gives the indices 19
            // and 16, then padding: "TQ==".
            text += k <= count ? Alphabet[group >> (18 - 6 * k) & 63] : '=';
        }
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::size_t padding = 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char letter = text[i + k];
            // Padding counts only in the last two places of the last group; elsewhere `=` meets
            // its -1 below.
            if (letter == '=' && last && k >= 2) {
                ++padding;
                // The shift keeps the earlier letters at their places in the 24 bits.
                group <<= 6;
                continue;
            }
            const int value = Values[static_cast<unsigned char>(letter)];
            if (value < 0 || padding > 0) return std::nullopt;  // a letter after padding, too
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        // "TQ==" has a padding of 2, so one byte comes out.
        for (std::size_t k = 0; k < 3 - padding; ++k) bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * k)));
    }
    return bytes;
}

}  // namespace TessarGame::Core::Runtime::Utils::Base64
