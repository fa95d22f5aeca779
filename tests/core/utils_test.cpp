/*
 * Checks the helper functions one by one, mostly with tables of input and expected result. The
 * helpers turn times and numbers into text, work with weekdays, lists, JSON and Base64, tell
 * tablets from phones, draw by weight and sort names naturally. Most tables hold the edge cases:
 * zero, negative and empty input, and values on either side of a change of unit.
 */
#include "core/utils/base64.h"
#include "core/utils/device_utils.h"
#include "core/utils/extensions.h"
#include "core/utils/game_helper.h"
#include "core/utils/natural_order.h"
#include "core/utils/numbers.h"
#include "core/utils/runtime_asset_utils.h"
#include "core/utils/time_utils.h"
#include "core/weighted_randomizer.h"
#include "tests/core/core_test.h"

namespace Core {
namespace {

using namespace std::chrono;
using Utilities = CoreTest;

// At most two units are shown, the largest one and the next that is not zero: 90061 seconds are 1d
// 1h 1m 1s and give "1d:1h", while 3601 skips the minutes. The separator stays even when nothing
// follows, so "1m " ends in a space and "1h:" in a colon.
TEST_F(Utilities, CountdownTexts) {
    const std::pair<int, const char*> cases[] = {
        {-5, "0s"},      {45, "45s"},    {60, "1m "},      {3599, "59m 59s"}, {3600, "1h:"},    {3601, "1h:1s"},
        {3661, "1h:1m"}, {86400, "1d:"}, {86401, "1d:1s"}, {86460, "1d:1m"},  {90061, "1d:1h"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtils::FormatTime(seconds), text);
}

TEST_F(Utilities, WeekdaysAndTheServersClock) {
    using namespace TimeUtils;
    const DateTime monday = local_days(2025y / 1 / 6) + 15h;
    // The next weekday lies strictly ahead, so Monday to Monday is a full week. The time of day is
    // kept.
    EXPECT_EQ(NextDayOfWeek(monday, Monday), monday + days(7));
    EXPECT_EQ(NextDayOfWeek(monday, Tuesday), monday + days(1));
    // This looks back to the latest such day, so a Sunday still belongs to the Monday six days
    // before it.
    EXPECT_EQ(GetThisWeekDay(monday + days(6), Monday), monday);
    EXPECT_EQ(GetThisWeekDay(monday + days(2), Sunday), monday - days(1));
    // Unlike the calls above, this one also drops the 15 hours and ends at midnight.
    EXPECT_EQ(StartOfWeek(monday + days(6), Monday), monday - 15h);
    EXPECT_EQ(GetDayOfWeekName(6), "Saturday");
    // Days run from 0 to 6, and a number outside gives an empty name instead of wrapping round.
    EXPECT_EQ(GetDayOfWeekName(7), "");

    TimeUtils::Setup(secondsPerDay + 100);
    Clock::Pass(2.5);
    // Parts of a second are cut off: 100 + 2.5 gives 102.
    EXPECT_EQ(GetCurrentTimeInSecond(), secondsPerDay + 102);
    EXPECT_EQ(ConvertToDateTimeLong(GetTodayMidnightTimeInSecond()), local_days(2015y / 1 / 2));
}

TEST_F(Utilities, NumberTexts) {
    using enum NumberLengthType;
    // Decimals are cut, not rounded, and trailing zeros go: 1059 is "1.05 K" and 1000 is "1 K".
    // Medium writes numbers in full below a million, and Long still does at 1,234,567. The letters
    // go on past the usual units, with 1.23 * 10^15 as "1.23 AA". A negative exponent gives the
    // power 1.
    const std::tuple<BigInteger, NumberLengthType, const char*> cases[] = {
        {999, Short, "999"},
        {1000, Short, "1 K"},
        {1059, Short, "1.05 K"},
        {100000, Short, "100 K"},
        {123456, Short, "123.45 K"},
        {123456, Medium, "123,456"},
        {1234567, Medium, "1.23 M"},
        {1234567, Long, "1,234,567"},
        {-999, Short, "-999"},
        {-123456, Medium, "-123,456"},
        {-1500, Short, "-1.5 K"},
        {MathUtils::PowBigInt(10, 13) * 123, VeryLong, "1.23 AA"},
        {MathUtils::PowBigInt(10, 96), VeryLong, "1 BBB"},
        {MathUtils::PowBigInt(10, -1), Short, "1"},
    };
    for (const auto& [value, length, text] : cases) EXPECT_EQ(NumberConverter::ToStringN0(value, length), text);
}

// An ordinary shuffle of four items leaves none in place in just 9 of 24 cases, so fifty rounds
// would hardly pass by luck.
TEST_F(Utilities, TheCyclicShuffleMovesEveryItem) {
    for (int round = 0; round < 50; ++round) {
        std::vector items{0, 1, 2, 3};
        ArrayAndListExtensions::ShuffleList(items);
        for (int i = 0; i < 4; ++i) ASSERT_NE(items[i], i);
    }
}

TEST_F(Utilities, Texts) {
    std::vector<std::string> first{"Red", "Red", "Red"}, last{"Fox"};
    EXPECT_EQ(GameHelper::MixTwoListString(first, last), std::vector<std::string>{"Red Fox"});
    // One ending is removed, not every repetition of it.
    EXPECT_EQ(GameHelper::TrimEnd("a(x)(x)", "(x)"), "a(x)");
    EXPECT_TRUE(IPValidator::IsValidIPAddress("at 192.168.0.001:80"));
    EXPECT_FALSE(IPValidator::IsValidIPAddress("256.1.1.1"));
}

TEST_F(Utilities, ListsGoThroughJson) {
    // The list is wrapped in an object under "Items", and reading expects the same shape. Empty
    // text reads as an empty list, but broken text throws.
    EXPECT_EQ(GameHelper::ToJson(std::vector{1, 2}), R"({"Items":[1,2]})");
    const std::vector<std::string> names{"say \"hi\"", ""};
    EXPECT_EQ(GameHelper::FromJson<std::string>(GameHelper::ToJson(names, true)), names);
    EXPECT_TRUE(GameHelper::FromJson<int>("").empty());
    EXPECT_THROW(GameHelper::FromJson<int>("{"), Fault);
}

TEST_F(Utilities, AFolderOfAssetsLoadsInOrder) {
    const auto assets = RuntimeAssetUtils::GetScriptableObjectsFromResources("services");
    ASSERT_GE(assets.size(), 2u);
    EXPECT_TRUE(assets.front().Has("adsConfig"));
    EXPECT_TRUE(RuntimeAssetUtils::GetScriptableObjectsFromResources("nowhere").empty());
}

TEST_F(Utilities, ATabletIsSquarishAndLarge) {
    Screen::SetDpi(160);
    for (const auto& [width, height, type] :
         {std::tuple{1200, 1920, DeviceType::Phone}, {2048, 1536, DeviceType::Tablet}, {800, 600, DeviceType::Phone}}) {
        Screen::SetSize(width, height);
        EXPECT_EQ(DeviceUtils::GetDeviceType(), type);
    }
}

TEST_F(Utilities, AWeightedDrawFollowsTheWeights) {
    WeightedRandomizer<char> bag;
    EXPECT_EQ(bag.GetRandom(), 0);
    // The second entry for a replaces its weight of 9, so the total is 1 + 0 + 3 = 4 and b has 75
    // percent.
    for (const auto& [value, weight] : {std::pair{'a', 9}, {'z', 0}, {'b', 3}, {'a', 1}})
        bag.AddOrUpdateValue(value, weight);
    EXPECT_EQ(bag.GetPercent('b'), 75);
    EXPECT_EQ(bag.GetWeight('q'), 0);
    for (int draw = 0; draw < 50; ++draw) {
        // A copy of the random stream foretells the draw without using it up. Of the numbers 0 to
        // 3, 0 falls to a and the rest to b, while z with weight 0 has no share.
        RandomStream ahead = Random();
        ASSERT_EQ(bag.GetRandom(), ahead.Range(0, 4) == 0 ? 'a' : 'b');
    }
    bag.ClearElementList();
    EXPECT_EQ(bag.GetRandom(), 0);
}

TEST_F(Utilities, Base64RoundsTripsAndRefusesWhatIsNotIt) {
    using Bytes = std::vector<std::uint8_t>;
    const std::pair<Bytes, const char*> cases[] = {
        {{}, ""},
        {{'f'}, "Zg=="},
        {{'f', 'o'}, "Zm8="},
        {{'f', 'o', 'o'}, "Zm9v"},
        {{0xfb, 0xff, 0x00, 0x3e}, "+/8APg=="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
    // A collection of 250 kinds with kind 9 and the last one taken: 32 bytes, 44 letters.
    Bytes bits(32);
    // Kind n is bit n % 8 of byte n / 8, counted from the lowest bit: kind 9 is bit 1 of byte 1,
    // and kind 249 is bit 1 of byte 31.
    bits[9 / 8] |= 1 << 9 % 8;
    bits[249 / 8] |= 1 << 249 % 8;
    EXPECT_EQ(Base64::Encode(bits), "AAIAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAI=");
    EXPECT_EQ(Base64::Decode(Base64::Encode(bits)), bits);

    // These have missing, excess or misplaced padding, a foreign character or a line break. The
    // result is nullopt and not empty bytes, because empty bytes are the valid result for empty
    // text.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v!A==", "Zg==Zm9v", "Z=g=", "ab\ncd=="}) {
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
    }
}

TEST_F(Utilities, NaturalOrderComparesNumbersByValueAndLettersWithoutCase) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"2_x", "10_x", -1},
        {"10_x", "1_x", 1},
        {"1_x", "1_x", 0},
        {"abc", "ABC", 0},
        {"Zibbit 9", "zibbit 10", -1},
        {"a", "ab", -1},
        {"b", "ab", 1},
        {"007", "7", 0},
        {"x99999999999999999999", "x100000000000000000000", -1},  // longer than any integer
        {"a1b", "a1a", 1},
        {"", "", 0},
        {"", "a", -1},
    };
    for (const auto& [x, y, sign] : cases) {
        const int order = NaturalCompare(x, y);
        // Just the sign of the result counts, not its size. The line after it swaps the arguments,
        // since a sort needs both directions to agree.
        EXPECT_EQ((order > 0) - (order < 0), sign) << x << " : " << y;
        EXPECT_EQ(NaturalCompare(y, x) > 0, sign < 0) << y << " : " << x;
    }
    std::vector<std::string> names{"2_x", "10_x", "1_x"};
    std::ranges::stable_sort(names, NaturalLess{});
    EXPECT_EQ(names, (std::vector<std::string>{"1_x", "2_x", "10_x"}));
}

}  // namespace
}  // namespace Core
