#pragma once

#include <span>

#include "art/ui/theme.h"

namespace Art::Theme {

/// Sets the names of a row of tabs, each `tabSize` units, at one size: the largest at which every one fits its tab.
/// Alone, each would shrink to its own tab, and short names would stand larger than long ones.
void SetTabLabelsToOneSize(std::span<const SwitchParts> tabs, Vec2 tabSize);

}  // namespace Art::Theme
