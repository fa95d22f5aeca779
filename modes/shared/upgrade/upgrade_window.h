#pragma once

#include "art/ui/theme.h"
#include "hub/kit/input_keyboard.h"
#include "modes/shared/upgrade/upgrade_row.h"

namespace Shared {

/// The window of a panel that is open while the player stands on a pad. It dims nothing and keeps clear of the
/// stick, so that the player can walk away.
Art::Theme::WindowParts AddUpgradeWindow(BaseUI& panel, std::string_view title, int rowCount);

struct UpgradeRowLook {
    std::string name;  // of its object, and its heading
    std::string_view icon;
    Color color;
    Key key;  // buys it with cash
};

/// Gives `row`, which is on a child of the window's body, its labels and buttons. Returns its heading.
Text& DressUpgradeRow(UpgradeRow& row, const UpgradeRowLook& look);

}  // namespace Shared
