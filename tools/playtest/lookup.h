#pragma once

#include <string_view>
#include <vector>

#include "tools/playtest/playtest.h"

namespace Playtest {

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Whether the object has that name. "Shop/Buy" is any "Buy" somewhere below a "Shop".
bool IsCalled(const Object& object, std::string_view name);

/// The active objects of that name or tag.
std::vector<Ref<Object>> ObjectsCalled(std::string_view name);

/// The one nearest to the player. None is a `Failure`.
Object& NearestCalled(std::string_view name);

/// The active object tagged "Player". None is a `Failure`.
Object& Player();

/// Whether a visible text contains that one.
bool IsTextVisible(std::string_view text);

}  // namespace Playtest
