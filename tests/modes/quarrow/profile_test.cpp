/*
 * Checks what the mode keeps in the Store: the current level, the found zibbits as Base64 bits,
 * and the profile values it shares with other modes. Most tests write a raw value under a key,
 * build a fresh reader and compare the result, because loading has to cope with absent, mistyped
 * and out-of-range values. The profile reads the shared keys but must leave them untouched, and
 * its gold changes are announced through an event. With the hub present, the ad-free flag comes
 * from the hub and not from the Store.
 */
#include <limits>

#include "core/utils/base64.h"
#include "engine/platform/store.h"
#include "hub/game_manager.h"
#include "modes/quarrow/profile/player_profile.h"
#include "modes/quarrow/profile/pref_keys.h"
#include "modes/quarrow/profile/zibbit_unlock_bits.h"
#include "tests/modes/mode_test.h"

namespace Quarrow {
namespace {

namespace Base64 = TessarGame::Core::Runtime::Utils::Base64;
using Stored = std::optional<Store::Value>;

// Indices run from 0 to 1033. 1034 bits fill 129 bytes and two bits more, so the array takes 130
// bytes.
constexpr int Bits = 1034;  // the bits of the 84 creatures' table

// The three overloads let the visitor in Put store each alternative with its own type, which
// matters because the loaders treat an integer, a float and a text differently.
void SetStored(std::string_view key, int value) {
    Store::SetInt(key, value);
}
void SetStored(std::string_view key, float value) {
    Store::SetFloat(key, value);
}
void SetStored(std::string_view key, const std::string& value) {
    Store::SetText(key, value);
}

// Deleting first makes an empty optional mean an absent key, and leaves nothing of the case
// before.
void Put(std::string_view key, const Stored& value) {
    Store::Delete(key);
    if (value) std::visit([&](const auto& held) { SetStored(key, held); }, *value);
}

// The key must be present, as the found entry is read without a check. The value is returned as a
// copy, so it outlives a temporary map passed in.
Store::Value ValueIn(const Store::Values& values, std::string_view key) {
    return values.find(key)->second;
}

std::string Shown(const Stored& stored) {
    return stored ? std::visit([](const auto& value) { return fmt::format("{}", value); }, *stored) : "absent";
}

class QuarrowProfile : public EngineTest {
protected:
    QuarrowProfile() { Store::DeleteAll(); }
};

TEST_F(QuarrowProfile, TheLevelAndTheFoundZibbitsComeBackAsSaved) {
    SaveCurrentLevel(7);
    EXPECT_EQ(LoadCurrentLevel(), 7);

    ZibbitUnlockBits bits;
    bits.LoadBits(Bits);
    ASSERT_EQ(bits.bytes().size(), 130u);
    bits.SetBit(9, true);
    bits.SetBit(1033, true);
    bits.SetBit(12, true);
    // Bit 12 shares byte 1 with bit 9. Setting and clearing it must leave its neighbour alone, so
    // the byte ends as 2 and not 18.
    bits.SetBit(12, false);
    EXPECT_EQ(bits.bytes()[1], 2);  // type 9 is byte 1, mask 2
    bits.SaveBits();

    // A second object is used so that the bits can only have come through the Store.
    ZibbitUnlockBits loaded;
    loaded.LoadBits(Bits);
    EXPECT_EQ(loaded.bytes(), bits.bytes());
    EXPECT_TRUE(loaded.IsBitSet(9));
    EXPECT_TRUE(loaded.IsBitSet(1033));
    EXPECT_FALSE(loaded.IsBitSet(12));
    EXPECT_FALSE(loaded.IsBitSet(0));
}

TEST_F(QuarrowProfile, AStoredLevelAlwaysGivesACourse) {
    constexpr int Most = std::numeric_limits<int>::max();
    // Levels above 11 wrap round: 12 gives (12 - 1) % 11 + 1 = 1, and 23 gives 1 as well. Zero,
    // negative numbers and values that are not integers all fall back to course 1.
    const std::pair<Stored, int> cases[] = {
        {std::nullopt, 1},
        {0, 1},
        {-5, 1},
        {std::numeric_limits<int>::min(), 1},
        {1, 1},
        {11, 11},
        {12, 1},
        {23, 1},
        {Most, (Most - 1) % 11 + 1},
        {4.0f, 1},
        {std::string("3"), 1},
    };
    for (const auto& [stored, level] : cases) {
        Put(PlayerPrefKey::GAME_LEVEL, stored);
        EXPECT_EQ(LoadCurrentLevel(), level) << Shown(stored);
    }
}

TEST_F(QuarrowProfile, StoredGoldReadsAsTheOtherModesLeftIt) {
    // The stored type decides the reading. A positive integer is taken as it is, while zero or a
    // negative one gives 3e9. A negative float gives 0, and a float that is not finite gives the
    // starting 50, as a text does.
    const std::pair<Stored, float> cases[] = {
        {std::nullopt, 50},
        {12.5f, 12.5f},
        {50.0f, 50},  // the same as none: the integer read finds none either
        {0, 3e9f},    // an older save's integer 0
        {-3, 3e9f},
        {70, 70},
        {std::numeric_limits<float>::quiet_NaN(), 50},
        {std::numeric_limits<float>::infinity(), 50},
        {-4.0f, 0},
        {std::string("lots"), 50},
    };
    for (const auto& [stored, gold] : cases) {
        Put(PlayerPrefKey::GOLD, stored);
        // Gold is read when the profile is constructed, so each case needs a new one.
        EXPECT_EQ(PlayerProfiles().Gold, gold) << Shown(stored);
    }
}

TEST_F(QuarrowProfile, AStoredCollectionOfAnyShapeLoadsWithoutLosingBits) {
    const auto stored = [](std::vector<std::uint8_t> bytes) { return Base64::Encode(bytes); };
    // 32 bytes hold bits 0 to 255, and 0x80 in byte 31 is bit 31 * 8 + 7 = 255. Loading must widen
    // the array to 130 bytes and keep that bit.
    std::vector<std::uint8_t> old(32, 0);  // from a table that ended at 249
    old[31] = 0x80;
    // Byte 1 with mask 2 is bit 9, and byte 199 with mask 1 is bit 1592. The array stays at 200
    // bytes instead of being cut to the 130 this table needs.
    std::vector<std::uint8_t> longer(200, 0);  // from a larger table
    longer[1] = 2;
    longer[199] = 1;

    struct Case {
        std::string text;
        std::size_t size;
        std::vector<int> set;
    };
    const Case cases[] = {
        {"", 130, {}},     {"not Base64 at all!", 130, {}}, {"AAA", 130, {}},
        {"AA=A", 130, {}}, {stored(old), 130, {255}},       {stored(longer), 200, {9, 1592}},
    };
    for (const Case& test : cases) {
        Store::SetText(PlayerPrefKey::ZIBBIT_UNLOCK_BITS, test.text);
        ZibbitUnlockBits bits;
        bits.LoadBits(Bits);
        ASSERT_EQ(bits.bytes().size(), test.size) << test.text;
        int count = 0;
        // The count over the whole array catches stray bits, which the check of the expected
        // indices alone would miss.
        for (int index = 0; index < 8 * std::ssize(bits.bytes()); ++index) count += bits.IsBitSet(index);
        EXPECT_EQ(count, std::ssize(test.set)) << test.text;
        for (const int index : test.set) EXPECT_TRUE(bits.IsBitSet(index)) << test.text;
    }

    // The bytes that this table has no types for go back as they came.
    Store::SetText(PlayerPrefKey::ZIBBIT_UNLOCK_BITS, stored(longer));
    ZibbitUnlockBits bits;
    bits.LoadBits(Bits);
    bits.SetBit(1033, true);
    // Both indices lie outside the 200 bytes, whose last bit is 1599. Setting them must change
    // nothing and must not grow the array, or the text compared below would differ.
    bits.SetBit(-1, true);
    bits.SetBit(1600, true);
    bits.SaveBits();
    // Bit 1033 is byte 129, mask 2.
    longer[1033 / 8] |= 1 << (1033 % 8);
    EXPECT_EQ(Store::GetText(PlayerPrefKey::ZIBBIT_UNLOCK_BITS), stored(longer));
    EXPECT_FALSE(bits.IsBitSet(-1));
}

TEST_F(QuarrowProfile, OtherModesKeysAreReadAndNeverWritten) {
    constexpr std::string_view Shared[] = {PlayerPrefKey::GOLD, PlayerPrefKey::GEM, PlayerPrefKey::RANK,
                                           PlayerPrefKey::AVA_PLAYER, PlayerPrefKey::NO_ADS};
    // Goes through the mode's own writes: gold up and down, a reload, the level and the bits. The
    // flush comes last so that anything held back would reach the Store before the keys are
    // checked.
    const auto playAround = [] {
        PlayerProfiles profile;
        profile.ChangeGold(25);
        profile.ChangeGold(-5);
        profile.Load();
        SaveCurrentLevel(3);
        ZibbitUnlockBits bits;
        bits.LoadBits(Bits);
        bits.SetBit(5, true);
        bits.SaveBits();
        Store::Flush();
    };

    // On an empty Store even a default value written back would show up as a new key.
    playAround();
    for (const auto key : Shared) EXPECT_FALSE(Store::Has(key)) << key;

    Store::DeleteAll();
    Store::SetFloat(PlayerPrefKey::GOLD, 12.5f);
    Store::SetInt(PlayerPrefKey::GEM, 4);
    Store::SetInt(PlayerPrefKey::RANK, 700);
    Store::SetInt(PlayerPrefKey::AVA_PLAYER, 2);
    Store::SetInt(PlayerPrefKey::NO_ADS, 1);
    // The snapshot is taken before the profile exists, so a write during its construction would be
    // noticed too.
    const Store::Values before = Store::All();
    PlayerProfiles profile;
    EXPECT_EQ(profile.Gold, 12.5f);
    EXPECT_EQ(profile.Gem, 4);
    EXPECT_EQ(profile.Rank, 700);
    EXPECT_EQ(profile.avaPlayer, 2);
    playAround();
    // The compared values carry their type, so rewriting the float gold as an integer would also
    // fail.
    for (const auto key : Shared) EXPECT_EQ(ValueIn(Store::All(), key), ValueIn(before, key)) << key;
}

TEST_F(QuarrowProfile, EveryChangeOfGoldRaisesTheSameEventWithTheNewBalance) {
    std::vector<std::pair<const GoldEvent*, float>> heard;
    // The address of the event is kept only for comparison. As one event object serves every
    // change, a listener has to copy the balance during the call, as is done here.
    ListenAlways(&owner, [&](const GoldEvent& event) { heard.emplace_back(&event, event.Gold); });
    PlayerProfiles profile;
    profile.ChangeGold(30);
    // A change of 0 still raises the event. The balance goes 50 + 30 = 80, stays 80, then falls to
    // -20, as ChangeGold has no floor at zero, unlike the loading of a negative float.
    profile.ChangeGold(0);
    profile.ChangeGold(-100);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].first, heard[2].first);
    EXPECT_EQ(heard[0].second, 80);
    EXPECT_EQ(heard[1].second, 80);
    EXPECT_EQ(heard[2].second, -20);
    EXPECT_EQ(profile.Gold, -20);
}

TEST_F(QuarrowProfile, WithoutTheHubAnAbsentAdFreeFlagStillHolds) {
    // Only an absent key or exactly 1 means that ads are removed; 7 does not count as true.
    const std::pair<Stored, bool> cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {7, false}};
    for (const auto& [stored, removed] : cases) {
        Put(PlayerPrefKey::NO_ADS, stored);
        EXPECT_EQ(PlayerProfiles().IsRemoveAds, removed) << Shown(stored);
    }
}

class QuarrowProfileWithHub : public Common::ModeTest {};

TEST_F(QuarrowProfileWithHub, TheAdFreeFlagIsTheHubsEvenBeforeItIsWritten) {
    Store::DeleteAll();
    Build([] { AddHubManagers(Scenes::Current()); });
    // The key is deleted after the hub is built, so the first check sees the hub's flag with
    // nothing stored.
    Store::Delete(PlayerPrefKey::NO_ADS);
    EXPECT_TRUE(PlayerProfiles().IsRemoveAds);
    SharedProfile().IsRemoveAds = false;
    // Store and hub now disagree, and the profile must follow the hub.
    Store::SetInt(PlayerPrefKey::NO_ADS, 1);
    EXPECT_FALSE(PlayerProfiles().IsRemoveAds);
}

}  // namespace
}  // namespace Quarrow
