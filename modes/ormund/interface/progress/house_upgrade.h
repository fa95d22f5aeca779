#pragma once

#include <string>
#include <vector>

#include "modes/ormund/interface/profile/player_profile.h"

namespace Ormund {

/// The rules of the house's next level, which the upgrade panel shows and buys: the rows of the current level ask
/// for gold and for zibbits in the house, which are only counted, never taken. Past the last level there are none.
class HouseUpgrade {
public:
    /// What a level gives. A level's last row says it, as it says the gold.
    struct Terms {
        int gold = 0;
        float benefit = 0;  // percent
        int lockTime = 0;   // seconds
        int luck = 0;
        int offlineEarn = 0;  // minutes

        /// The bonuses that the level gives, each only when it gives some: "Gold +12%   Lock +5s   Luck +10
        /// Offline +30m". The gold percent is cut to a whole number, never rounded up.
        std::string BonusLines() const;
    };

    /// `pool`: the requirement rows that the panel holds, by place, as it last filled them. Rows that an earlier,
    /// longer level left past the current level's are put away but still ask for their zibbits.
    HouseUpgrade(const RawUpgradeData& table, PlayerProfiles& profile,
                 const std::vector<const RawUpgrade*>* pool = nullptr)
        : table(table), profile(profile), pool(pool) {}

    /// The rows of the level that the house buys next, in table order.
    std::vector<const RawUpgrade*> Rows() const;
    bool IsLastLevelBought() const { return Rows().empty(); }
    Terms LevelTerms() const;

    /// Zibbits of the normal world only.
    bool HasZibbits(const RawUpgrade& row) const;
    bool HasGold() const { return !Rows().empty() && profile.Gold >= LevelTerms().gold; }

    /// The rows whose zibbits are asked for: the level's own, then those that the pool still holds beyond them.
    std::vector<const RawUpgrade*> CheckedRows() const;

    /// The share of the requirements met, the gold among them, truncated.
    int Percent() const;
    bool IsReady() const;

    /// Looks again, then pays and raises the level and its bonuses. False, with nothing changed, when the level
    /// cannot be bought now.
    bool Buy();

private:
    const RawUpgradeData& table;
    PlayerProfiles& profile;
    const std::vector<const RawUpgrade*>* pool;
};

}  // namespace Ormund
