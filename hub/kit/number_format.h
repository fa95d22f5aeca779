#pragma once

#include <cstdint>
#include <string>

#include "hub/hub.h"

/// Compact amounts with the suffixes K, M, B, T, then aa to az, and in scientific form beyond.
namespace Common::BigNumberExtension {

/// With one decimal, 1234 gives "1.2K" and 12.3 gives "12". `decimalPlaces` is clamped to 0..3.
std::string ToReadableString(double number, int decimalPlaces = 1);

}  // namespace Common::BigNumberExtension

/// Compact amounts with the suffixes K, M, B, T, Qa, Qi and up to two decimals: "1K", "1.5K", "1.23M".
/// Negative amounts are written in full.
namespace Pavrel::FormatNumber {

std::string FormatNumberInt(std::int64_t number);
std::string FormatNumberIntToDouble(double number);
std::string FormatKg(double kg);

}  // namespace Pavrel::FormatNumber

namespace Common {
using BigNumberExtension::ToReadableString;
}
