/*
 * Money is tested without a mode around it: small rule classes stand in for one, supply a factor
 * or a rate and count the calls that come back. The purse is loaded from the store, spent from,
 * added to and saved; slot income is advanced by hand-picked frame lengths, so that whole seconds
 * and remainders can be followed exactly. The last test draws a rival's slots repeatedly, because
 * the choice is random.
 */
#include "engine/platform/store.h"
#include "modes/shared/home/purse.h"
#include "modes/shared/home/rival_house.h"
#include "modes/shared/home/slot_income.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

// The purse asks this class for the gain factor and reports changes to it; the count shows which
// calls were reported, not just what the cash came to.
class CountingPurse : public PurseRules {
public:
    double factor = 1;
    int changes = 0;
    Purse purse{*this};

    double GainFactor() const override { return factor; }
    void OnCashChanged() override { ++changes; }
};

using PurseTest = EngineTest;

TEST_F(PurseTest, CashIsReadAsAnIntegerOrATextAndWrittenBackWholeAsText) {
    struct Case {
        std::function<void()> seed;
        double cash;
    };
    // Negative and unreadable texts load as 0. The 20-digit number is too large for a 64-bit
    // integer, so the cash has to be read as a double.
    const Case cases[] = {
        {[] { Store::SetInt("c", 40); }, 40},
        {[] { Store::SetText("c", "12.5"); }, 12.5},
        {[] { Store::SetText("c", "98765432109876543210"); }, 98765432109876543210.0},
        {[] { Store::SetText("c", "-7"); }, 0},
        {[] { Store::SetText("c", "lots"); }, 0},
    };
    for (const Case& each : cases) {
        Store::DeleteAll();
        each.seed();
        CountingPurse counting;
        counting.purse.Load();
        EXPECT_EQ(counting.purse.Cash(), each.cash);
        EXPECT_EQ(counting.purse.Earn(1), 1);
        counting.purse.Save();
        // Saving turns the value into text even where it was seeded as an integer, so later loads
        // find a string under "c".
        ASSERT_TRUE(std::holds_alternative<std::string>(Store::All().find("c")->second));
        CountingPurse reloaded;
        reloaded.purse.Load();
        // For 12.5 this expects 13.5, so the fraction must survive the text. For the 20-digit
        // value neighbouring doubles lie 16384 apart, so adding 1 gives the same number again.
        EXPECT_EQ(reloaded.purse.Cash(), each.cash + 1);
    }
}

TEST_F(PurseTest, ASpendBeyondTheCashSaysSoAndChangesNothing) {
    Store::SetText("c", "30");
    CountingPurse counting;
    counting.purse.Load();
    EXPECT_FALSE(counting.purse.Spend(30.5));
    // A negative spend is refused too; taking away -1 would otherwise add money.
    EXPECT_FALSE(counting.purse.Spend(-1));
    EXPECT_FALSE(counting.purse.Change(-30.5));  // a negative change is a spend
    EXPECT_EQ(counting.purse.Cash(), 30);
    EXPECT_EQ(counting.changes, 0);
    EXPECT_TRUE(counting.purse.Change(-30));
    EXPECT_EQ(counting.purse.Cash(), 0);
    EXPECT_EQ(counting.purse.TotalEarned(), 0);  // spending is not earning
    EXPECT_EQ(counting.changes, 1);
    EXPECT_TRUE(counting.purse.Change(0));  // nothing, but reported and saved like any change
    EXPECT_EQ(counting.changes, 2);
}

TEST_F(PurseTest, AGainIsWorthTheModesFactorAndCountsAsEarned) {
    CountingPurse counting;
    counting.factor = 2;
    EXPECT_EQ(counting.purse.Earn(100), 200);
    counting.factor = 1;
    EXPECT_EQ(counting.purse.Earn(5), 5);
    // A loss passed to Earn is worth 0 and leaves both totals alone, yet it is reported, which
    // makes the third change: 200 + 5 + 0 = 205.
    EXPECT_EQ(counting.purse.Earn(-50), 0);
    EXPECT_EQ(counting.purse.Cash(), 205);
    EXPECT_EQ(counting.purse.TotalEarned(), 205);
    EXPECT_EQ(counting.changes, 3);
}

// Keeps the amounts passed to ShowMoney and KeepMoney in order, so that a test can see each
// payment and not only the final sum.
class RecordingSlot : public IncomeRules {
public:
    double rate = 5;
    std::vector<double> shown, kept;
    SlotIncome income{*this};

    double Payment() const override { return rate; }
    void ShowMoney(double money) override { shown.push_back(money); }
    void KeepMoney(double money) override { kept.push_back(money); }

    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) income.Advance(seconds);
    }
};

TEST(SlotIncome, PaysOnceASecondAtTheRateOfThatSecond) {
    RecordingSlot slot;
    slot.Frames(10, 0.5f);
    EXPECT_EQ(slot.income.Money(), 0) << "earns nothing until it is started";
    slot.income.Start(1);
    // Seven half seconds make 3.5 seconds: three payments of 5 on top of the starting 1 give 16,
    // and half a second is carried over. The next frame completes the fourth second and pays the
    // new rate, 2.
    slot.Frames(7, 0.5f);
    EXPECT_EQ(slot.income.Money(), 16);
    slot.rate = 2;
    slot.Frames(1, 0.5f);
    EXPECT_EQ(slot.income.Money(), 18);
    // The list begins at 6, so neither the idle frames nor the starting amount were reported.
    EXPECT_EQ(slot.shown, (std::vector<double>{6, 11, 16, 18}));
    EXPECT_EQ(slot.kept, slot.shown);
}

TEST(SlotIncome, ALongFramePaysOnceAndLeavesTheRestToTheFramesAfterIt) {
    RecordingSlot slot;
    slot.income.Start();
    // One call pays at most once. Of 2.5 seconds 1.5 are left, so a frame of length 0 pays again
    // and leaves 0.5; then 0.4 falls short of a second and 0.1 completes it.
    slot.income.Advance(2.5f);
    EXPECT_EQ(slot.income.Money(), 5);
    slot.income.Advance(0);
    EXPECT_EQ(slot.income.Money(), 10);
    slot.income.Advance(0.4f);
    EXPECT_EQ(slot.income.Money(), 10);
    slot.income.Advance(0.1f);
    EXPECT_EQ(slot.income.Money(), 15);
}

TEST(SlotIncome, CollectingPausingAndStopping) {
    RecordingSlot slot;
    slot.income.Start();
    slot.Frames(3, 1);
    EXPECT_EQ(slot.income.Collect(), 15);
    EXPECT_EQ(slot.income.Money(), 0);
    EXPECT_EQ(slot.kept.back(), 0);

    slot.income.Pause();
    // Time spent paused is not made up later: after Resume one second brings 5, not 20.
    slot.Frames(3, 1);
    EXPECT_EQ(slot.income.Money(), 0);
    slot.income.Resume();
    slot.Frames(1, 1);
    EXPECT_EQ(slot.income.Money(), 5);

    // Stopping drops the 5 that was not collected, so the later Collect has nothing to give.
    slot.income.Stop();
    EXPECT_FALSE(slot.income.IsEarning());
    EXPECT_EQ(slot.income.Money(), 0);
    slot.Frames(3, 1);
    EXPECT_EQ(slot.income.Money(), 0);
    EXPECT_EQ(slot.income.Collect(), 0);
}

using RivalHouseTest = EngineTest;

TEST_F(RivalHouseTest, BeginsWithThreeOrFourNearTheDoorAndTheRestFromAnywhere) {
    const auto nearTheDoor = [](const std::vector<int>& chosen) {
        return std::ranges::count_if(chosen, [](int id) { return id <= 10; });
    };
    for (int i = 0; i < 50; ++i) {
        const auto chosen = ChooseRivalSlots<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13}, 5);
        ASSERT_EQ(std::set(chosen.begin(), chosen.end()).size(), 5u);
        EXPECT_GE(nearTheDoor(chosen), 3);
        // With only two slots near the door both are taken, and the other two of the four come
        // from the second list.
        const auto few = ChooseRivalSlots<int>({1, 2}, {11, 12, 13}, 4);
        EXPECT_EQ(std::set(few.begin(), few.end()).size(), 4u);
        EXPECT_EQ(std::ranges::count_if(few, [](int id) { return id <= 2; }), 2);
        // The total is no upper limit for the door side: asked for 1, the choice still holds three
        // or four slots.
        const auto least = ChooseRivalSlots<int>({1, 2, 3, 4, 5}, {11}, 1);
        EXPECT_TRUE(least.size() == 3 || least.size() == 4) << "the door side is filled whatever the total";
        EXPECT_EQ(nearTheDoor(least), std::ssize(least));
    }
}

}  // namespace
}  // namespace Shared
