#pragma once

#include "modes/pavrel/data/enums.h"
#include "modes/pavrel/pavrel.h"
#include "modes/shared/upgrade/upgrade_row.h"

namespace Pavrel {

/// Sells the next level of one stat, for its price or for a video.
class ItemUpgradeStat : public Shared::UpgradeRow {
public:
    static constexpr std::int64_t NoNextLevel = -1;

    UpgradeType upgradeType{};

    ItemUpgradeStat() { priceFigures = Shared::Figures::Plain; }  // "$6600"

    void SetInfo();
    std::int64_t GetNextLevelCost() const;
    void UpgradeWithCash() override;
    void UpgradeWithAd() override;

    /// Does nothing at the top level, which may have been reached while a video ran.
    void PerformLevelUp();
};

/// Open for as long as the player stands in the upgrade zone.
class ShopUpgradePanel : public BaseUI {
public:
    std::vector<Ref<ItemUpgradeStat>> itemUpgradeStats;

    void SetInfo() override;
    void Close();
};

/// The upgrade zone of a course.
class ShowUpgradeStatePanel : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Pavrel
