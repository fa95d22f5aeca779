#pragma once

#include <string>

namespace Shared {

/// Stands in for a value or a price where there is no higher level.
inline constexpr const char* MaxedText = "最大";

/// "$1.5K", green when the cash covers it and red otherwise.
std::string PriceText(double cost, double cash);

/// "1.2K / 500.0K", with the cash in the same colours.
std::string SavingsText(double cost, double cash);

}  // namespace Shared
