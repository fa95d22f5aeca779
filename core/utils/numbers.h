#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TessarGame::Core::Runtime::Utils {

/// A whole number of any size.
class BigInteger {
public:
    BigInteger(std::int64_t value = 0) : decimal(std::to_string(value)) {}

    BigInteger operator*(const BigInteger& other) const;
    bool operator==(const BigInteger&) const = default;
    const std::string& ToString() const { return decimal; }

private:
    std::string decimal;  // it is mostly shown, seldom calculated with
};

/// How many digits are shown in full: 3, 6, 9 or 12.
enum class NumberLengthType : std::uint8_t { Short = 1, Medium, Long, VeryLong };

namespace NumberConverter {

/// "123,456" while the digits fit; beyond that cut to two decimals and a unit: "1.23 M", "45 AA".
std::string ToStringN0(const BigInteger& value, NumberLengthType lengthType);

/// The units beyond "T": AA, BB ... ZZ, AAA ...
std::string ConvertToString(int n);

std::string FormatBigNumberWithComma(std::string_view digits);

}  // namespace NumberConverter

namespace MathUtils {

/// 1 unless the power is positive.
BigInteger PowBigInt(int f, int p);

}  // namespace MathUtils
}  // namespace TessarGame::Core::Runtime::Utils
