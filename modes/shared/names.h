#pragma once

#include <string>
#include <string_view>

namespace Shared {

/// A name written as one word, as a player reads it: "TimCheese" gives "Tim Cheese", and "Number67" gives "Number 67".
std::string Spaced(std::string_view name);

}  // namespace Shared
