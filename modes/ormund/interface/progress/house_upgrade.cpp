/*
 * Works out what the house's next level asks and gives, and carries out the purchase. Everything
 * starts from Rows, which picks the table rows for the current house level, so raising that level
 * changes every later answer. Requirements are checked against the profile at each call and
 * nothing is cached.
 */
#include "modes/ormund/interface/progress/house_upgrade.h"

#include <fmt/format.h>

namespace Ormund {

std::string HouseUpgrade::Terms::BonusLines() const {
    std::string lines;
    const auto add = [&lines](std::string_view name, std::string value) {
        if (!lines.empty()) lines += "   ";
        lines += fmt::format("{} <color=yellow>+{}</color>", name, value);
    };
    // The cast drops the fraction, so 12.7 shows as 12%, while Buy applies the full 12.7.
    if (benefit > 0) add("Gold", fmt::format("{}%", static_cast<int>(benefit)));
    if (lockTime > 0) add("Lock", fmt::format("{}s", lockTime));
    if (luck > 0) add("Luck", fmt::format("{}", luck));
    if (offlineEarn > 0) add("Offline", fmt::format("{}m", offlineEarn));
    return lines;
}

std::vector<const RawUpgrade*> HouseUpgrade::Rows() const {
    std::vector<const RawUpgrade*> rows;
    for (const RawUpgrade& row : table.rawUpgrades) {
        if (row.BaseLevel == profile.upgradeBaseLevelProfiles.houseLevel) rows.push_back(&row);
    }
    return rows;
}

HouseUpgrade::Terms HouseUpgrade::LevelTerms() const {
    const auto rows = Rows();
    if (rows.empty()) return {};
    const RawUpgrade& last = *rows.back();
    return {last.RequireCash, last.Benefit, last.LockTime, last.Luck, last.OfflineEarn};
}

bool HouseUpgrade::HasZibbits(const RawUpgrade& row) const {
    // Each row is checked by itself, so two rows that ask for the same kind count the same
    // zibbits.
    return std::ranges::count(profile.zibbitInventory.ids(), static_cast<int>(row.ZibbitType)) >= row.RequireZibbitQty;
}

std::vector<const RawUpgrade*> HouseUpgrade::CheckedRows() const {
    std::vector<const RawUpgrade*> rows = Rows();
    // Starts at the first place beyond the level's own rows: with 2 rows and a pool of 4, the
    // pool's places 2 and 3 are added.
    if (pool)
        for (std::size_t place = rows.size(); place < pool->size(); ++place) rows.push_back((*pool)[place]);
    return rows;
}

int HouseUpgrade::Percent() const {
    if (Rows().empty()) return 0;
    const auto rows = CheckedRows();
    const auto met = std::ranges::count_if(rows, [this](const RawUpgrade* row) { return HasZibbits(*row); });
    // Gold counts as one more requirement, hence the extra 1: 2 of 3 rows met and enough gold give
    // 3 / 4, or 75.
    return static_cast<int>(static_cast<float>(met + HasGold()) / static_cast<float>(rows.size() + 1) * 100);
}

bool HouseUpgrade::IsReady() const {
    const auto rows = CheckedRows();
    return !Rows().empty() && HasGold() &&
           std::ranges::all_of(rows, [this](const RawUpgrade* row) { return HasZibbits(*row); });
}

bool HouseUpgrade::Buy() {
    if (!IsReady()) return false;
    // The terms must be taken before the level rises, because afterwards LevelTerms would describe
    // the following level.
    const Terms terms = LevelTerms();
    auto& upgrades = profile.upgradeBaseLevelProfiles;
    ++upgrades.houseLevel;
    // The table gives a percent and the profile keeps a fraction, so 12 adds 0.12 to what
    // GetRateGold sums.
    upgrades.profit += terms.benefit / 100;
    upgrades.bonusLockTime += static_cast<float>(terms.lockTime);
    upgrades.luck += static_cast<float>(terms.luck);
    upgrades.offlineEarn += static_cast<float>(terms.offlineEarn);
    profile.ChangeGold(-terms.gold);
    return true;
}

}  // namespace Ormund
