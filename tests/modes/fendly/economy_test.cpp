/*
 * Checks the rules for money, levels and saves on plain objects, without opening a scene. The
 * tables feed a profile, the profile writes to the Store, and a later profile built from the same
 * Store shows what survived. Since the Store is the shared state, a test must plant its keys
 * before constructing the profile that should read them. The choice of a rival's slots and the
 * speed gauge are tried on their own.
 */
#include "engine/platform/store.h"
#include "modes/fendly/content/layout.h"
#include "modes/fendly/hud/speed_gauge.h"
#include "modes/fendly/profile/player_profile.h"
#include "modes/fendly/world/house.h"
#include "tests/support/engine_test.h"

namespace Fendly {
namespace {

class FendlyEconomyTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for every test, so a test may change these rows without
    // affecting the next one.
    fyTables tables = fyTables::Load();
};

TEST_F(FendlyEconomyTest, SavedTypeNumbersKeepTheirCreatures) {
    ASSERT_EQ(tables.rawFyZibbits.size(), 420u);
    EXPECT_EQ(tables.Zibbit(15)->TypeName(), "TimCheese");
    EXPECT_EQ(tables.Zibbit(16)->Name, "Golden Tim Cheese");
    EXPECT_EQ(tables.Zibbit(419)->TypeName(), "TrenostruzzoTurbo4000_Cursed");
    // A picture name that is missing counts 0 and a repeated one counts 2, so both fail here.
    for (const auto& row : tables.rawFyZibbits) EXPECT_EQ(std::ranges::count(Art::ZibbitNames(), row.look.base), 1);
}

TEST_F(FendlyEconomyTest, EveryHouseCanBeReachedAndPaysMoreThanTheOneBefore) {
    double before = 0;
    for (int house = 0; house < Layout::GuardHouseCount; ++house) {
        double income = 0;
        for (int i = 0; i < 200; ++i) {
            const auto* drawn = tables.Draw(house);
            ASSERT_TRUE(drawn);
            ASSERT_EQ(drawn->HouseSpawn, house);
            income += drawn->Money;
        }
        // The exchange hands back the previous house's sum and stores this one for the next round;
        // the first house is compared with 0.
        EXPECT_GT(income, std::exchange(before, income));
        // A rider gets past a guard by matching its speed, so equality counts as passing. Even the
        // top level must stay below the last guard, which makes the last house the end of the
        // road.
        const bool isPassable = tables.GuardRow(house)->EnenmySpeed <= tables.rawFySpeedPlayers.back().SpeedPlus;
        EXPECT_EQ(isPassable, house + 1 < Layout::GuardHouseCount);
    }
}

TEST_F(FendlyEconomyTest, ARateOfZeroIsNeverDrawn) {
    for (auto& row : tables.rawFyZibbits) row.Rate = row.ID == 7 ? 1 : 0;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(tables.Draw(0), tables.Zibbit(7));
    // Every row of house 1 now has a rate of 0, so the draw comes back empty and callers must be
    // ready for that.
    EXPECT_FALSE(tables.Draw(1));
}

TEST_F(FendlyEconomyTest, TheProfileComesBackAsItWasSaved) {
    fyPlayerProfile profile(tables);
    profile.SetSlotData(29, 300, 7.25);
    profile.SetAdsSlot(10, 2);
    profile.UnlockZibbit(ZibbitType{300});
    profile.ChangeCash(12.5);

    // The first profile is still alive and nobody called Save, so the changes above must have
    // reached the Store by themselves.
    const fyPlayerProfile loaded(tables);
    EXPECT_EQ(loaded.purse.Cash(), 12.5);
    EXPECT_EQ(loaded.GetSlotZibbitType(29), 300);
    EXPECT_EQ(loaded.GetSlotMoney(29), 7.25);
    EXPECT_EQ(loaded.GetAdsSlot(10), 2);
    EXPECT_TRUE(loaded.zibbitUnlock.Contains(300) && loaded.hasNewZibbit);
    EXPECT_FALSE(Store::Has("d_s"));
}

// Wave Escape and the race read an absent "r" as no rebirth and count from 0; here the first row is 1.
TEST_F(FendlyEconomyTest, TheSharedRebirthIsWrittenOnlyWhenARebirthHereChangesIt) {
    fyPlayerProfile fresh(tables);
    fresh.Save();
    EXPECT_FALSE(Store::Has("r"));

    Store::SetInt("r", 0);
    fyPlayerProfile fromAnother(tables);
    fromAnother.Save();
    // The default of -1 tells a key that is absent from one that holds 0.
    EXPECT_EQ(Store::GetInt("r", -1), 0);

    fromAnother.Rebirth = 2;
    fromAnother.Save();
    EXPECT_EQ(Store::GetInt("r", -1), 2);
}

TEST_F(FendlyEconomyTest, DoubleGoldDoublesGainsAloneAndThePurseCannotBeOverdrawn) {
    tables.rawX2Golds.front().UnlockType = UnlockType::Granted;
    fyPlayerProfile profile(tables);
    EXPECT_TRUE(profile.ChangeCash(10));
    EXPECT_TRUE(profile.ChangeCash(-5));
    // The gain of 10 became 20 and the loss of 5 stayed 5, which leaves 15. Asking for 16 is
    // refused whole: the purse and the saved text both stay at 15, and the total earned ignores
    // spending.
    EXPECT_FALSE(profile.ChangeCash(-16));
    EXPECT_EQ(profile.purse.Cash(), 15);
    EXPECT_EQ(profile.purse.TotalEarned(), 20);
    EXPECT_EQ(Store::GetText("c"), "15");
}

TEST_F(FendlyEconomyTest, ADamagedSaveIsPlayableAndKeepsTheIdsOfOtherModes) {
    Store::SetInt("c", 40);
    Store::SetInt("s_l", 9999);
    Store::SetInt("r", -3);
    Store::SetText("b_u", "5071,3,x");
    Store::SetText("a_s", "1");
    // IDs end at 419, so 420 leaves slot 0 without a zibbit.
    Store::SetText("s_b_t", "420,4");
    // The unreadable first amount becomes 0 but keeps its place, so the 2 still belongs to slot 1.
    Store::SetText("s_m", "nan|2");
    const fyPlayerProfile profile(tables);
    EXPECT_EQ(profile.purse.Cash(), 40);
    EXPECT_EQ(profile.speedLevel, 100);
    EXPECT_EQ(profile.Rebirth, 1);
    EXPECT_EQ(profile.zibbitUnlock.DistinctCount(), 1);
    EXPECT_EQ(profile.GetAdsSlot(29), 0);
    EXPECT_EQ(profile.GetSlotZibbitType(0), fyPlayerProfile::NoZibbit);
    EXPECT_EQ(profile.GetSlotMoney(0), 0);
    EXPECT_EQ(profile.GetSlotMoney(1), 2);
    profile.Save();
    // 5071 is in no row of this mode and is not counted above, yet it must be written back; the
    // part that is no number is dropped.
    EXPECT_EQ(Store::GetText("b_u"), "5071,3");
    EXPECT_EQ(Store::GetInt("s_l"), 9999) << "another mode's level, beyond this one's table, is kept";
}

TEST_F(FendlyEconomyTest, ARivalStartsWithAtLeastThreeZibbitsNearItsDoor) {
    for (int i = 0; i < 50; ++i) {
        const auto chosen = AIHouseGenerator::ChooseSlots(30, 5);
        EXPECT_EQ(std::set(chosen.begin(), chosen.end()).size(), 5u);
        EXPECT_GE(std::ranges::count_if(chosen, [](int id) { return id <= 10; }), 3);
    }
    // With fewer slots than asked for, the choice stops at what there is.
    EXPECT_EQ(AIHouseGenerator::ChooseSlots(2, 5).size(), 2u);
}

TEST(FendlySpeedGauge, ATapRisesHoldsAndFallsAndAnotherRenewsTheHold) {
    SpeedGauge gauge;
    // Time adds up from call to call. Rounding matters because a product such as 1.9f * 100 may
    // fall just short of a whole number and lose a step.
    const auto after = [&](float seconds) {
        for (int i = 0; i < RoundToInt(seconds * 100); ++i) gauge.Step(0.01f);
        return gauge.speedProgress;
    };
    gauge.Push();
    EXPECT_NEAR(after(0.25f), 0.5f, 0.01f);
    EXPECT_EQ(after(2), 1);
    // This second tap comes 2.25 s after the first. The gauge is still full at 4.15 s, about half
    // way down at 4.58 s and empty at 4.98 s.
    gauge.Push();
    EXPECT_EQ(after(1.9f), 1);
    EXPECT_NEAR(after(0.43f), 0.5f, 0.03f);
    EXPECT_EQ(after(0.4f), 0);
}

}  // namespace
}  // namespace Fendly
