#pragma once

#include <string_view>

namespace TessarGame::Core::Runtime::Utils {

/// Compares names as a person sorts them: a run of digits by its number ("2_x" before "10_x"), letters without regard
/// to case. Negative when `x` comes first, 0 when they are equal so, positive when `y` comes first.
int NaturalCompare(std::string_view x, std::string_view y);

/// For `std::ranges::stable_sort` and ordered containers.
struct NaturalLess {
    bool operator()(std::string_view x, std::string_view y) const { return NaturalCompare(x, y) < 0; }
};

}  // namespace TessarGame::Core::Runtime::Utils
