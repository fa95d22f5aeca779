/*
 * Makes colours from hue, saturation and value, or from markup text. Text is compared with the
 * name table first, case and all; what is left must be hex digits after a '#', and their count
 * picks the layout.
 */
#include "engine/math/color.h"

#include <charconv>
#include <utility>

#include "engine/math/math.h"

namespace Engine {
namespace {

/// Markup uses these, so red and green are light enough to be read inside a dark outline.
constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Colors::White},     {"black", Colors::Black},         {"gray", Colors::Gray},
    {"grey", Colors::Gray},       {"red", Color::Hex(0xff6f66)},    {"green", Color::Hex(0x86ff66)},
    {"blue", Colors::Blue},       {"yellow", Colors::Yellow},       {"cyan", Colors::Cyan},
    {"magenta", Colors::Magenta}, {"orange", Color::Hex(0xff9500)}, {"purple", Color::Hex(0xa64dff)},
};

}  // namespace

Color Color::Hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // At hue 0 the clamped term is 1 for red (|0 - 3| - 1 = 2) and 0 for green (|4 - 3| - 1 =
        // 0).
        return value * Lerp(1.0f, Clamp01(std::abs(Repeat(hue + offset, 1) * 6 - 3) - 1), saturation);
    };
    return {channel(0), channel(2.0f / 3), channel(1.0f / 3)};
}

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : NamedColors) {
        if (name == text) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    // Stopping early means a character that is no hex digit. Empty or overlong digits pass here
    // and are refused by their count below.
    if (std::from_chars(text.data(), text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    switch (text.size()) {
        // Dividing by 15 equals doubling the digit: 8 / 15 is 0x88 / 255.
        case 3: return Color{(bits >> 8) / 15.0f, (bits >> 4 & 15) / 15.0f, (bits & 15) / 15.0f};
        case 6: return Hex(bits);
        case 8: return Hex(bits >> 8, (bits & 255) / 255.0f);
        default: return std::nullopt;
    }
}

}  // namespace Engine
