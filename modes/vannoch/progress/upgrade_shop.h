#pragma once

#include "modes/shared/upgrade/upgrade_row.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

NAMED_ENUM(UpgradeType, std::uint8_t, None, Speed, Carry, MonneyBonus);

/// Sells the next level of one stat, for its price or for a video.
class Vh_ItemUpgradeStat : public Shared::UpgradeRow {
public:
    static constexpr double NoNextLevel = -1;

    UpgradeType upgradeType{};

    void SetInfo();
    double GetNextLevelCost() const;
    void UpgradeWithCash() override;
    void UpgradeWithAd() override;

    /// Does nothing at the top level, which may have been reached while a video ran.
    void PerformLevelUp();
};

/// Open for as long as the player stands on the upgrade pad.
class Vh_ShopUpgradePanel : public BaseUI {
public:
    std::vector<Ref<Vh_ItemUpgradeStat>> itemUpgradeStats;

    void SetInfo() override;
    void Close();
    void CloseNoSound();
};

/// The upgrade pad.
class Vh_ShowUpgradeStatPanel : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Vannoch
