#pragma once

#include <cstdint>
#include <string>

namespace Shared {

/// Stands in for a value or a price where there is no higher level.
inline constexpr const char* MaxedText = "最大";

/// How a price is written: "1.5K", or every digit, "1500".
enum class Figures : std::uint8_t { Short, Plain };

/// "$1.5K", green when the cash covers it and red otherwise.
std::string PriceText(double cost, double cash, Figures figures = Figures::Short);

/// "1.2K / 500.0K", with the cash in the same colours.
std::string SavingsText(double cost, double cash, Figures figures = Figures::Short);

}  // namespace Shared
