/*
 * Supplies the shared break's list of bonuses: the `CashBonus` of each interstitial row, in table
 * order.
 */
#include "modes/dravik/progress/ad_break_panel.h"

#include "modes/dravik/game_manager.h"

namespace Dravik {

std::vector<int> AdbreakPanel::Bonuses() const {
    std::vector<int> bonuses;
    for (const auto& row : Game().rawInterData.rawInterDatas) bonuses.push_back(row.CashBonus);
    return bonuses;
}

}  // namespace Dravik
