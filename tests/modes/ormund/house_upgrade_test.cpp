/*
 * Drives the purchase of house levels against a small table of three rows and a freshly loaded
 * profile. A HouseUpgrade made at the start of a case sees later changes to the profile, so the
 * cases edit gold, owned kinds or the house level and then ask the same object again. Buying moves
 * the profile to the next level, which changes the terms of the following call.
 */
#include "modes/ormund/interface/progress/house_upgrade.h"

#include "tests/modes/ormund/ormund_test.h"

namespace Ormund {
namespace {

class HouseUpgradeTest : public OrmundDataTest {
protected:
    void SetUp() override {
        // Level 1 asks for two kinds, level 2 for one; there is no level 3.
        tables.rawUpgradeData.rawUpgrades = {
            {.BaseLevel = 1, .RequireCash = 100, .ZibbitType = ZibbitType::PipiKiwi, .RequireZibbitQty = 2},
            {.BaseLevel = 1,
             .RequireCash = 150,
             .ZibbitType = ZibbitType::TimCheese,
             .RequireZibbitQty = 1,
             .Benefit = 12.9f,
             .LockTime = 5,
             .Luck = 10,
             .OfflineEarn = 30},
            {.BaseLevel = 2, .RequireCash = 500, .ZibbitType = ZibbitType::TimCheese, .RequireZibbitQty = 1},
        };
        profile = LoadProfile();
    }

    std::unique_ptr<PlayerProfiles> profile;
};

TEST_F(HouseUpgradeTest, ALevelIsBoughtOnlyWhenAllItAsksForIsThere) {
    HouseUpgrade upgrade{tables.rawUpgradeData, *profile};
    // A new profile stands at house level 1, and both rows with that BaseLevel belong to it.
    EXPECT_EQ(upgrade.Rows().size(), 2u);
    EXPECT_EQ(upgrade.LevelTerms().gold, 150);  // the level's last row
    EXPECT_EQ(upgrade.Percent(), 0);

    profile->AddZibbitInventory(ZibbitType::PipiKiwi);
    profile->AddZibbitInventory(ZibbitType::PipiKiwi);
    profile->AddZibbitCubelandInventory(ZibbitType::TimCheese);  // the other world's do not count
    profile->Gold = 149;
    // Three conditions count: two kinds and the gold. Only the PipiKiwi pair is met, and 149 of
    // 150 gold earns no part, so 1/3 is cut to 33.
    EXPECT_EQ(upgrade.Percent(), 33);
    EXPECT_FALSE(upgrade.Buy());
    EXPECT_EQ(profile->upgradeBaseLevelProfiles.houseLevel, 1);
    EXPECT_EQ(profile->Gold, 149);

    profile->AddZibbitInventory(ZibbitType::TimCheese);
    profile->Gold = 150;
    EXPECT_EQ(upgrade.Percent(), 100);
    ASSERT_TRUE(upgrade.Buy());
    const auto& bought = profile->upgradeBaseLevelProfiles;
    EXPECT_EQ(bought.houseLevel, 2);
    // The benefit is kept as a fraction with its decimals, 12.9 / 100, although the bonus line
    // shows 12.
    EXPECT_FLOAT_EQ(bought.profit, 0.129f);
    EXPECT_EQ(bought.bonusLockTime, 5);
    EXPECT_EQ(bought.luck, 10);
    EXPECT_EQ(bought.offlineEarn, 30);
    EXPECT_EQ(profile->Gold, 0);
    EXPECT_EQ(profile->zibbitInventory.ids().size(), 3u);  // asked for, not taken

    // A second tap before the board is rebuilt finds the next level's terms, and the gold short.
    EXPECT_FALSE(upgrade.Buy());
    // One TimCheese is still owned and meets level 2, but 0 of 500 gold does not: 1 of 2.
    EXPECT_EQ(upgrade.Percent(), 50);
}

TEST_F(HouseUpgradeTest, TheBonusLinesNameOnlyWhatTheLevelGivesAndCutTheGoldPercent) {
    HouseUpgrade upgrade{tables.rawUpgradeData, *profile};
    EXPECT_EQ(upgrade.LevelTerms().BonusLines(),
              "Gold <color=yellow>+12%</color>   Lock <color=yellow>+5s</color>   Luck <color=yellow>+10</color>   "
              "Offline <color=yellow>+30m</color>");
    EXPECT_EQ((HouseUpgrade::Terms{.gold = 9, .luck = 3}.BonusLines()), "Luck <color=yellow>+3</color>");
    // The gold of the terms is the price and not a benefit, so alone it gives no line.
    EXPECT_EQ(HouseUpgrade::Terms{.gold = 500}.BonusLines(), "");
}

TEST_F(HouseUpgradeTest, PastTheLastLevelNothingIsForSale) {
    HouseUpgrade upgrade{tables.rawUpgradeData, *profile};
    profile->upgradeBaseLevelProfiles.houseLevel = 3;
    profile->Gold = 1e6f;
    profile->AddZibbitInventory(ZibbitType::TimCheese);
    // Gold and kind would satisfy the level 2 row, so the refusal comes from level 3 having no
    // rows.
    EXPECT_TRUE(upgrade.IsLastLevelBought());
    EXPECT_FALSE(upgrade.IsReady());
    EXPECT_FALSE(upgrade.Buy());
    EXPECT_EQ(profile->upgradeBaseLevelProfiles.houseLevel, 3);
    EXPECT_EQ(profile->Gold, 1e6f);
}

}  // namespace
}  // namespace Ormund
