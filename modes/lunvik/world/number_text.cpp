/*
 * Turns amounts into short text by dividing by a thousand until the value is small enough,
 * counting the steps and using the count to pick the suffix. Both public formatters round through
 * the same helpers, but one keeps its trailing zeros and the other trims them.
 */
#include "modes/lunvik/world/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace Lunvik {
namespace {

/// Rounds half away from zero at `decimals` places, as the shown text does.
double RoundAway(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Formatting alone would take an exact half to the even digit: 0.25 at one place would read
    // 0.2, where this gives 0.3.
    return std::round(value * scale) / scale;
}

std::string Fixed(double value, int decimals) {
    return fmt::format("{:.{}f}", RoundAway(value, decimals), decimals);
}

/// "0.#" and "0.##": at most that many decimals, without trailing zeros.
std::string Trimmed(double value, int decimals) {
    std::string text = Fixed(value, decimals);
    // Without a point the zeros belong to the number itself: 100 would shrink to 1.
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string BigNumberExtension::ToReadableString(double number, int decimalPlaces) {
    const int decimals = std::clamp(decimalPlaces, 0, 3);
    const auto single = static_cast<double>(static_cast<float>(number));
    double size = std::abs(single);
    const char* sign = single < 0 ? "-" : "";
    if (size < 1000) return sign + Fixed(size, decimals);
    int suffix = 0;
    while (size >= 1000 && suffix < 30) {
        size *= 0.001;
        ++suffix;
    }
    if (size >= 1000) return fmt::format("{:.{}E}", single, decimals);
    static constexpr std::array<const char*, 5> Named{"", "K", "M", "B", "T"};
    // Five steps give "aa", so 2.5e15 reads "2.5aa"; the limit of 30 keeps the second letter
    // within z. The braces build a string of two characters, where parentheses would mean a repeat
    // count.
    const std::string name = suffix < 5 ? Named[suffix] : std::string{'a', static_cast<char>('a' + (suffix - 5))};
    return sign + Fixed(size, decimals) + name;
}

std::string FormatNumber::FormatNumberInt(std::int64_t number) {
    static constexpr std::array<const char*, 7> Suffixes{"", "K", "M", "B", "T", "Qa", "Qi"};
    auto value = static_cast<double>(number);
    int divisions = 0;
    if (number >= 1000) {
        while (value >= 1000 && divisions < 6) {
            value /= 1000;
            ++divisions;
        }
    }
    // Six divisions cover the whole type, whose top is about 9.22Qi.
    return Trimmed(value, divisions == 1 ? 1 : 2) + Suffixes[divisions];
}

}  // namespace Lunvik
