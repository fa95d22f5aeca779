/*
 * Turns amounts into short text in two styles that share their steps: divide by 1000 until the
 * value is small or the suffixes run out, round, add a suffix. One style takes the sign off first
 * and so shortens negative amounts; the other passes them on as they are, and they are not
 * divided.
 */
#include "hub/kit/number_format.h"

#include <array>
#include <clocale>

namespace {

constexpr double Thousand = 1000;

struct Abbreviated {
    double value;
    int thousands = 0;
};

Abbreviated Abbreviate(double value, int mostThousands) {
    Abbreviated result{value};
    for (; result.value >= Thousand && result.thousands < mostThousands; ++result.thousands) result.value /= Thousand;
    return result;
}

/// Halves go away from zero, as a player expects: 1250 is "1.3K", and so is 1.25K reached by any arithmetic.
std::string Fixed(double value, int decimals) {
    constexpr double AllDigitsWhole = 1e15;
    constexpr double Nudge = 1 + 1e-15;  // 1.15 is stored as 1.1499999...
    const double scale = std::pow(10.0, decimals);
    // From 1e14 up, the nudge would itself shift the scaled value by about a tenth or more, so
    // rounding is left to the formatter.
    if (std::abs(value * scale) < AllDigitsWhole / 10) value = std::round(value * scale * Nudge) / scale;
    return fmt::format("{:.{}f}", value == 0 ? 0.0 : value, decimals);
}

std::string Suffix(int thousands) {
    constexpr std::array Named{"", "K", "M", "B", "T"};
    if (thousands < std::ssize(Named)) return Named[thousands];
    // Two letters start at 5 thousands, "aa" for 1e15, and reach "az" at 30, the cap that keeps
    // the second letter within the alphabet.
    return {'a', static_cast<char>('a' + thousands - std::ssize(Named))};
}

}  // namespace

std::string Common::BigNumberExtension::ToReadableString(double number, int decimalPlaces) {
    constexpr int LastSuffix = 30;  // "az"
    const int decimals = std::clamp(decimalPlaces, 0, 3);
    const char* sign = number < 0 ? "-" : "";
    const auto [value, thousands] = Abbreviate(std::abs(number), LastSuffix);

    if (thousands == 0) return sign + Fixed(value, decimals == 1 ? 0 : decimals);
    // Reached from 1e93, where 30 divisions still leave 1000. `number` carries its own sign here.
    if (value >= Thousand) return fmt::format("{:.{}E}", number, decimals);
    return sign + Fixed(value, decimals) + Suffix(thousands);
}

std::string Pavrel::FormatNumber::FormatNumberIntToDouble(double number) {
    constexpr std::array Suffixes{"", "K", "M", "B", "T", "Qa", "Qi"};
    const auto [value, thousands] = Abbreviate(number, Suffixes.size() - 1);

    std::string text = Fixed(value, 2);
    if (const auto point = text.find('.'); point != std::string::npos) {
        // "1.50" becomes "1.5", and "1.00" becomes "1.", whose bare point then goes too. The
        // search stops at the point, so the zeros before it in "100.00" stay.
        text.erase(text.find_last_not_of('0') + 1);
        text.replace(point, 1, text.size() == point + 1 ? "" : std::localeconv()->decimal_point);
    }
    return text + Suffixes[thousands];
}

std::string Pavrel::FormatNumber::FormatNumberInt(std::int64_t number) {
    return FormatNumberIntToDouble(static_cast<double>(number));
}

std::string Pavrel::FormatNumber::FormatKg(double kg) {
    return FormatNumberIntToDouble(kg) + " kg";
}
