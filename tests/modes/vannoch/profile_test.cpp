/*
 * Seeds the store with raw entries, enters the mode so that the profile is read from them, and
 * then checks both the values in play and the text written back. The order matters: an entry set
 * after entering would not be part of what was loaded. The remaining cases check the zibbit table
 * against its enum and the shortening of large numbers.
 */
#include "hub/kit/number_format.h"
#include "modes/vannoch/data/sprite_collection.h"
#include "tests/modes/vannoch/vannoch_test.h"

namespace Vannoch {

namespace {

using VannochProfileTest = VannochTest;

TEST_F(VannochProfileTest, TheTableHasEveryTypeOnceAndArtForEach) {
    Enter();
    const auto& rows = Game().rawZibbitData.vhRawZibbits;
    ASSERT_EQ(rows.size(), 431u);
    // The dictionary has as many entries as the table has rows, so no type occurs twice.
    EXPECT_EQ(Game().ZibbitDataDict.size(), 431u);
    EXPECT_EQ(rows[0].ZibbitType, ZibbitType::None);
    EXPECT_EQ(EnumFromNumber<ZibbitType>(7155), ZibbitType::TrenostruzzoTurbo4000_Cursed);
    // The first row is None and is left out. For the others the thousands of the type's number
    // give the rarity, as 7155 / 1000 = 7.
    for (const auto& row : std::span(rows).subspan(1)) {
        EXPECT_EQ(static_cast<int>(row.RarityType), static_cast<int>(row.ZibbitType) / 1000) << row.Name;
        EXPECT_EQ(EnumName(LookOf(row.ZibbitType).variant), EnumName(row.VariantType));
    }
}

TEST_F(VannochProfileTest, DoubleCashDoublesGainsOnlyAndThePurseNeverGoesBelowZero) {
    Store::SetInt("d_c", 1);
    Store::SetInt("m_l", 3);
    Store::SetInt("r", 2);
    Enter();
    EXPECT_EQ(Profile().CalculateFinalReward(), 12);
    // The gain of 100 is doubled to 200, the loss of 170 is not, which leaves 30. Spending 50 is
    // then refused and changes nothing, while the total earned stays at 200.
    Profile().ChangeCash(100);
    EXPECT_TRUE(Profile().ChangeCash(-170));
    EXPECT_FALSE(Profile().ChangeCash(-50));
    EXPECT_EQ(Store::GetText("c", ""), "30");
    EXPECT_EQ(Store::GetText("t_m_e", ""), "200");
}

TEST_F(VannochProfileTest, ADamagedSaveIsPlayableAndOtherModesEntriesSurvive) {
    Store::SetInt("c", 70);
    Store::SetInt("s_l", 5000);
    Store::SetInt("c_l", -3);
    Store::SetInt("u_h_count", 99);
    Store::SetText("t_m_e", "nan");
    Store::SetText("b_u", "1,x,16,7155");
    Store::SetText("k_slot_mapping", "1,9999,2,31,77,1");
    Store::SetText("booster_unlock_list", "0,1");
    Enter();
    Profile().Save();

    EXPECT_EQ(Profile().purse.Cash(), 70);
    // Out-of-range numbers are pulled to the nearest bound: 5000 to 100, -3 to 1 and 99 to 30. A
    // total that is not a number becomes 0.
    EXPECT_EQ(Profile().speedLevel, 100);
    EXPECT_EQ(Profile().caryLevel, 1);
    EXPECT_EQ(Profile().UnlockedHolderCount, 30);
    EXPECT_EQ(Profile().UnlockedFloorLevel, 3);
    EXPECT_EQ(Profile().purse.TotalEarned(), 0);
    EXPECT_EQ(Profile().zibbitUnlock.DistinctCount(), 3);
    // The unreadable x is dropped, and 31, which occurs only in the slot mapping, is added at the
    // end. The mapping itself is written back unchanged.
    EXPECT_EQ(Store::GetText("b_u", ""), "1,16,7155,31");
    EXPECT_EQ(Store::GetText("k_slot_mapping", ""), "1,9999,2,31,77,1");
    EXPECT_EQ(Store::GetText("booster_unlock_list", ""), "0,1,0,0,0,0,0,0,0,0");
    // These keys were never set, and saving must not create them.
    EXPECT_EQ(Store::GetInt("d_s", -1), -1);
    EXPECT_EQ(Store::GetInt("d_c", -1), -1);
}

TEST_F(VannochProfileTest, LevelsBeyondTheTablesPlayAsTheLastRowAndAreKeptUntilChanged) {
    Store::SetInt("r", 40);
    Store::SetInt("m_l", 30);
    Store::SetInt("s_l", 5000);
    Enter();
    const auto& tables = Game();
    EXPECT_EQ(Profile().Rebirth, static_cast<int>(tables.RawRebirthDataData.vhRawRebirthDatas.size()));
    EXPECT_EQ(Profile().moneyBonusLevel, static_cast<int>(tables.rawMonneyBonusDataData.vhRawMonneyBonusDatas.size()));
    ASSERT_LT(Profile().moneyBonusLevel, 30);
    Profile().ChangeCash(100);  // saves
    EXPECT_EQ(Store::GetInt("r", 0), 40);
    EXPECT_EQ(Store::GetInt("m_l", 0), 30);
    EXPECT_EQ(Store::GetInt("s_l", 0), 5000);

    // A change the player makes here is written, and so is a later one back to a value written before.
    Profile().ResetStatsForRebirth();
    Profile().Save();
    EXPECT_EQ(Store::GetInt("s_l", 0), 1);
    // The stored level goes 5000, 1, 2 and back to 1. If the last save skipped a value it had
    // written before, 2 would remain.
    ++Profile().speedLevel;
    Profile().Save();
    EXPECT_EQ(Store::GetInt("s_l", 0), 2);
    Profile().ResetStatsForRebirth();
    Profile().Save();
    EXPECT_EQ(Store::GetInt("s_l", 0), 1);
    // Resetting the stats does not touch the rebirth count, so the stored 40 outlives all these
    // saves.
    EXPECT_EQ(Store::GetInt("r", 0), 40);
}

// The unit is chosen before rounding: 999,990 is 999.99K, which rounds to 1000.0K and does not
// move up to the next unit. Below a thousand the number is rounded to a whole one.
TEST(VannochNumbers, AbbreviationsKeepTheirUnit) {
    const std::pair<double, const char*> cases[] = {
        {12.7, "13"}, {999'990, "1000.0K"}, {1e12, "1.0T"}, {1e15, "1.0aa"}, {-1500, "-1.5K"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(BigNumberExtension::ToReadableString(number, 1), text);
}

}  // namespace

}  // namespace Vannoch
