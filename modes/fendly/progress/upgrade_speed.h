#pragma once

#include "modes/fendly/data/tables.h"
#include "modes/shared/upgrade/upgrade_row.h"

namespace Fendly {

/// Sells a step of several speed levels, for the sum of their prices or for one video.
class fyUpgradeSpeedItem : public Shared::UpgradeRow {
public:
    Ref<Text> levelPlus;
    int currentUpgradeStep = 1;

    void SetUpgradeStep(int step);
    void SetStep1() { SetUpgradeStep(1); }
    void SetStep5() { SetUpgradeStep(5); }
    void SetStep10() { SetUpgradeStep(10); }
    void SetInfo();

    /// The prices of the levels above `currentLevel`, up to and including `targetLevel`.
    static double GetTotalCost(int currentLevel, int targetLevel);

    void UpgradeWithCash() override;
    void UpgradeWithAd() override;

    /// Stops at the top level.
    void PerformLevelUp(int levelsToAdd);

private:
    /// The step, or what is left of it below the top level.
    int LevelsOnOffer() const;
};

/// Open for as long as the player stands on the upgrade pad.
class fyUpgradeSpeedPanel : public BaseUI {
public:
    std::vector<Ref<fyUpgradeSpeedItem>> upgradeItems;
    Ref<Text> purse;  // the display's own is hidden meanwhile

    void SetInfo() override;
    void ChangeGlobalUpgradeStep(int newStep);
    void Close();

private:
    void OnWake() override;
    void UpdateAllItems();
};

/// The upgrade pad.
class fyShowUpgradePanel : public Component {
public:
    Ref<Object> signs;  // lettered for the far end of the plaza, so hidden from a player who stands under them

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Fendly
