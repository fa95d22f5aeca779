#pragma once

#include <cstdint>
#include <string>

/// The mode's short amounts. They differ from the hub's: below a thousand the decimals stay ("999.0").
namespace Lunvik::BigNumberExtension {

/// Suffixes K, M, B, T, then aa to az; `decimalPlaces` is clamped to 0..3. Halves round away from zero.
std::string ToReadableString(double number, int decimalPlaces = 1);

}  // namespace Lunvik::BigNumberExtension

namespace Lunvik::FormatNumber {

/// Suffixes K, M, B, T, Qa, Qi: "1.2K", "1.23M". Below a thousand, negatives included, the number as it is.
std::string FormatNumberInt(std::int64_t number);

}  // namespace Lunvik::FormatNumber
