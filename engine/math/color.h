#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// A colour as the screen shows it (sRGB), each channel 0..1, with straight alpha. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }

    /// `hue` goes once round from red in 0..1.
    static Color Hsv(float hue, float saturation, float value);

    /// From "#rgb", "#rrggbb", "#rrggbbaa" or a plain name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// That fraction of the way to white, or to black.
    constexpr Color Lighter(float by) const { return {r + (1 - r) * by, g + (1 - g) * by, b + (1 - b) * by, a}; }
    constexpr Color Darker(float by) const { return {r * (1 - by), g * (1 - by), b * (1 - by), a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1}, Black{0, 0, 0}, Gray{0.5f, 0.5f, 0.5f}, Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
inline constexpr Color Yellow{1, 1, 0}, Cyan{0, 1, 1}, Magenta{1, 0, 1};
}  // namespace Colors

}  // namespace Engine
