/*
 * Calculates with whole numbers of any size and writes them for display. A `BigInteger` keeps its
 * decimal digits as text, so formatting mostly cuts and joins strings. `ToStringN0` chooses
 * between commas and a unit by the count of digits.
 */
#include "core/utils/numbers.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <fmt/format.h>

namespace TessarGame::Core::Runtime::Utils {
namespace {

constexpr std::size_t GroupSize = 3;  // digits

std::size_t MostDigits(NumberLengthType lengthType) {
    // A value outside the enumeration counts as one group, so 3 digits.
    const bool known = lengthType >= NumberLengthType::Short && lengthType <= NumberLengthType::VeryLong;
    return GroupSize * (known ? static_cast<std::size_t>(lengthType) : 1);
}

std::string FormatBigNumberToWord(std::string_view digits) {
    constexpr std::string_view units = "KMBT";
    // For "1234567" this is 6 / 3 = 2 groups, which leaves 1 whole digit and the unit M. It takes
    // at least 4 digits, or there would be no unit to pick; `MostDigits` is never below 3, which
    // ensures that.
    const std::size_t groups = (digits.size() - 1) / GroupSize;
    const std::size_t whole = digits.size() - groups * GroupSize;

    // Cut, not rounded: 1999999 gives "1.99 M". Zeros at the end go, so 1200000 gives "1.2 M".
    std::string_view decimals = digits.substr(whole, 2);
    while (decimals.ends_with('0')) decimals.remove_suffix(1);
    // Sixteen digits make 5 groups, one beyond T, and 5 - 4 - 1 = 0 gives "AA".
    const std::string unit = groups <= units.size()
                                 ? std::string(1, units[groups - 1])
                                 : NumberConverter::ConvertToString(static_cast<int>(groups - units.size() - 1));
    return fmt::format("{}{}{} {}", digits.substr(0, whole), decimals.empty() ? "" : ".", decimals, unit);
}

}  // namespace

BigInteger BigInteger::operator*(const BigInteger& other) const {
    using boost::multiprecision::cpp_int;
    BigInteger product;
    product.decimal = cpp_int(cpp_int(decimal) * cpp_int(other.decimal)).str();
    return product;
}

std::string NumberConverter::ToStringN0(const BigInteger& value, NumberLengthType lengthType) {
    std::string_view digits = value.ToString();
    // The sign is taken off first, so that it does not count as a digit.
    const std::string sign = digits.starts_with('-') ? "-" : "";
    digits.remove_prefix(sign.size());
    return sign +
           (digits.size() <= MostDigits(lengthType) ? FormatBigNumberWithComma(digits) : FormatBigNumberToWord(digits));
}

std::string NumberConverter::ConvertToString(int n) {
    constexpr int letters = 26;
    // 0 gives "AA", 25 gives "ZZ" and 26 gives "AAA".
    return std::string(std::max(n / letters + 2, 0), static_cast<char>('A' + n % letters));
}

std::string NumberConverter::FormatBigNumberWithComma(std::string_view digits) {
    std::string text(digits);
    const std::size_t first = digits.starts_with('-') ? 1 : 0;
    // Works from the right, so an inserted comma does not move the places still to come: "1234567"
    // gets commas at 4 and then 1.
    for (std::size_t place = text.size(); place > first + GroupSize;) text.insert(place -= GroupSize, ",");
    return text;
}

BigInteger MathUtils::PowBigInt(int f, int p) {
    BigInteger result = 1;
    for (int i = 0; i < p; ++i) result = result * f;
    return result;
}

}  // namespace TessarGame::Core::Runtime::Utils
