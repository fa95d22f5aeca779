/*
 * Pins down how the mode's profile is read from the store and written back. Constructing a
 * Dk_PlayerProfile loads it; changes then stay in memory until Save, except that a newly found
 * kind is written at once. Tests therefore prepare the store before they construct a profile, and
 * use a second profile to see what was kept. A table of damaged saves covers the repairs made on
 * loading, and the last test guards the keys of other modes.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "engine/platform/store.h"
#include "modes/dravik/profile/player_profile.h"
#include "tests/support/engine_test.h"

namespace Dravik {
namespace {

using Ints = std::vector<int>;

class DravikProfileTest : public EngineTest {};

// The exact set of keys that a Save leaves in an empty store. It is compared for equality, so a
// key added to the profile has to be added here too.
const std::set<std::string> OwnKeys = {"ListPackours", "CurrentFuel", "DK_ZIBBIT_UNLOCK", "dk_rocket",
                                       "dk_s_i_purchase"};

std::set<std::string> StoredKeys() {
    std::set<std::string> keys;
    for (const auto& [key, value] : Store::All()) keys.insert(key);
    return keys;
}

TEST_F(DravikProfileTest, ANewPlayerHasNothingAndSavesOnlyTheModesOwnKeys) {
    Dk_PlayerProfile profile;
    EXPECT_EQ(profile.listPackours, Ints(5, 0));
    EXPECT_EQ(profile.currentFuel, 0);
    EXPECT_TRUE(profile.DkZibbitUnlock.empty());
    EXPECT_FALSE(profile.rocketSpawned);
    EXPECT_EQ(profile.shopSlots.slotFlags, Ints(6, 0));

    profile.Save();
    EXPECT_EQ(StoredKeys(), OwnKeys);
    // The fallback text tells a key stored with empty text from a key that is not stored at all.
    EXPECT_EQ(Store::GetText("DK_ZIBBIT_UNLOCK", "absent"), "");
    EXPECT_EQ(Store::GetText("ListPackours"), "0,0,0,0,0");
}

TEST_F(DravikProfileTest, WhatIsSavedComesBack) {
    {
        Dk_PlayerProfile profile;
        profile.SetValueAt(0);
        profile.SetValueAt(3);
        profile.currentFuel = 2;
        profile.rocketSpawned = true;
        profile.shopSlots.SetShopSlotAtIndex(static_cast<int>(ShopPackageType::Admin), 1);
        // The kinds keep the order in which they were found: 17,3,84 is stored and loaded again
        // without sorting.
        for (const int type : {17, 3, 84}) profile.SetDkZibbitUnlock(type);
        profile.Save();
    }
    EXPECT_EQ(Store::GetText("ListPackours"), "1,0,0,1,0");
    EXPECT_EQ(Store::GetText("DK_ZIBBIT_UNLOCK"), "17,3,84");
    // The Admin pack is slot 1, the second of six flags.
    EXPECT_EQ(Store::GetText("dk_s_i_purchase"), "0,1,0,0,0,0");
    EXPECT_EQ(Store::GetInt("dk_rocket"), 1);

    const Dk_PlayerProfile again;
    EXPECT_TRUE(again.IsUnlocked(0));
    EXPECT_TRUE(again.IsUnlocked(3));
    EXPECT_FALSE(again.IsUnlocked(1));
    EXPECT_EQ(again.currentFuel, 2);
    EXPECT_TRUE(again.rocketSpawned);
    EXPECT_EQ(again.shopSlots.GetShopSlotAtIndex(1), 1);
    EXPECT_EQ(again.DkZibbitUnlock, Ints({17, 3, 84}));
    EXPECT_EQ(again.GetUnlockedZibbitCount(), 3);
    EXPECT_TRUE(again.IsDkZibbitUnlocked(84));
    EXPECT_FALSE(again.IsDkZibbitUnlocked(4));
}

TEST_F(DravikProfileTest, AFindIsWrittenAtOnceAndOnlyOnce) {
    Dk_PlayerProfile profile;
    profile.SetValueAt(2);  // in memory until the next save
    profile.SetDkZibbitUnlock(5);
    EXPECT_EQ(Store::GetText("DK_ZIBBIT_UNLOCK"), "5");
    EXPECT_FALSE(Store::Has("ListPackours"));

    // The marker replaces the saved list behind the profile's back, so that any further write
    // would show by overwriting it. The profile still knows kind 5 from memory.
    Store::SetText("DK_ZIBBIT_UNLOCK", "marker");
    profile.SetDkZibbitUnlock(5);
    profile.SetDkZibbitUnlock(85);  // no such kind
    profile.SetDkZibbitUnlock(-1);
    EXPECT_EQ(Store::GetText("DK_ZIBBIT_UNLOCK"), "marker") << "nothing new, nothing written";
    EXPECT_EQ(profile.GetUnlockedZibbitCount(), 1);
}

TEST_F(DravikProfileTest, IndexesOutsideTheListsChangeNothing) {
    // Seven flags, one more than a new player has.
    Store::SetText("dk_s_i_purchase", "0,1,0,0,0,0,1");
    Dk_PlayerProfile profile;
    // Five courses have the indexes 0 to 4, so 5 is the first one outside.
    EXPECT_FALSE(profile.IsUnlocked(5));
    EXPECT_FALSE(profile.IsUnlocked(-1));
    profile.SetValueAt(7);
    profile.SetValueAt(-1);
    EXPECT_EQ(profile.listPackours, Ints(5, 0));

    const LogCapture log;
    // With seven flags index 6 is the last, so 7 lies just outside. This read yields 0, and
    // together with the two writes below it accounts for the three log lines.
    EXPECT_EQ(profile.shopSlots.GetShopSlotAtIndex(7), 0);
    profile.shopSlots.SetShopSlotAtIndex(-1, 1);
    profile.shopSlots.SetShopSlotAtIndex(7, 1);
    EXPECT_EQ(profile.shopSlots.slotFlags, Ints({0, 1, 0, 0, 0, 0, 1})) << "a longer list is kept whole";
    EXPECT_EQ(log.lines.size(), 3u);
}

/// What a damaged or foreign save holds, and what the profile plays with.
struct Hostile {
    const char* what;
    // Has to run before the profile is constructed, because the constructor does the loading.
    std::function<void()> store;
    std::function<void(const Dk_PlayerProfile&)> expect;
};

TEST_F(DravikProfileTest, ADamagedSaveFallsBackToSomethingPlayable) {
    // The returned function copies the two pointers and not the text. That works because the
    // arguments are string literals, which last as long as the program.
    const auto text = [](const char* key, const char* value) { return [=] { Store::SetText(key, value); }; };
    // A bad piece is dropped and the later ones move up: 1,x,1 becomes 1,1 and is filled with
    // zeros to five. A value stored under the wrong type counts as absent, so fuel saved as text
    // gives 0. Kinds outside the book or too big for an int are left out, while a space before a
    // number does no harm. Huge fuel is cut to at most half the int range, which leaves room for
    // adding to it.
    const Hostile cases[] = {
        {"two courses", text("ListPackours", "1,1"), [](auto& p) { EXPECT_EQ(p.listPackours, Ints({1, 1, 0, 0, 0})); }},
        {"a bad piece", text("ListPackours", "1,x,1"),
         [](auto& p) { EXPECT_EQ(p.listPackours, Ints({1, 1, 0, 0, 0})); }},
        {"no courses", text("ListPackours", ""), [](auto& p) { EXPECT_EQ(p.listPackours, Ints(5, 0)); }},
        {"courses as a number", [] { Store::SetInt("ListPackours", 11); },
         [](auto& p) { EXPECT_EQ(p.listPackours, Ints(5, 0)); }},
        {"negative fuel", [] { Store::SetInt("CurrentFuel", -4); }, [](auto& p) { EXPECT_EQ(p.currentFuel, 0); }},
        {"fuel that would overflow", [] { Store::SetInt("CurrentFuel", std::numeric_limits<int>::max()); },
         [](auto& p) { EXPECT_LE(p.currentFuel, std::numeric_limits<int>::max() / 2); }},
        {"fuel as text", text("CurrentFuel", "3"), [](auto& p) { EXPECT_EQ(p.currentFuel, 0); }},
        {"fuel not finite", [] { Store::SetFloat("CurrentFuel", std::nanf("")); },
         [](auto& p) { EXPECT_EQ(p.currentFuel, 0); }},
        {"kinds stored twice", text("DK_ZIBBIT_UNLOCK", "3,3,17,3"),
         [](auto& p) {
             // The first of equal kinds stays in its place and the repeats go, so the count is
             // that of different kinds.
             EXPECT_EQ(p.DkZibbitUnlock, Ints({3, 17}));
             EXPECT_EQ(p.GetUnlockedZibbitCount(), 2);
         }},
        {"kinds the book lacks", text("DK_ZIBBIT_UNLOCK", "-1,85,4,2147483647,99999999999,x, 9"),
         [](auto& p) { EXPECT_EQ(p.DkZibbitUnlock, Ints({4, 9})); }},
        {"an empty book", text("DK_ZIBBIT_UNLOCK", ""), [](auto& p) { EXPECT_TRUE(p.DkZibbitUnlock.empty()); }},
        {"a rocket flag of 2", [] { Store::SetInt("dk_rocket", 2); }, [](auto& p) { EXPECT_FALSE(p.rocketSpawned); }},
        {"a rocket flag as text", text("dk_rocket", "1"), [](auto& p) { EXPECT_FALSE(p.rocketSpawned); }},
        {"two shop slots", text("dk_s_i_purchase", "0,1"),
         [](auto& p) { EXPECT_EQ(p.shopSlots.GetShopSlotAtIndex(1), 1); }},
        {"one shop slot", text("dk_s_i_purchase", "0"),
         [](auto& p) { EXPECT_EQ(p.shopSlots.slotFlags, Ints(6, 0)) << "the admin pack can still be owned"; }},
        {"shop slots of junk", text("dk_s_i_purchase", ",,;"),
         [](auto& p) { EXPECT_EQ(p.shopSlots.slotFlags, Ints(6, 0)); }},
    };
    for (const Hostile& hostile : cases) {
        SCOPED_TRACE(hostile.what);
        // Clears what the case before has saved; the damaged value must go in after this.
        Store::DeleteAll();
        hostile.store();
        const Dk_PlayerProfile profile;
        hostile.expect(profile);

        // Loading alone is not enough: lists that were stored too short must also accept slot 1
        // and course 4, the last one, and then be saved.
        Dk_PlayerProfile again;
        again.shopSlots.SetShopSlotAtIndex(1, 1);
        again.SetValueAt(4);
        EXPECT_EQ(again.shopSlots.GetShopSlotAtIndex(1), 1);
        EXPECT_TRUE(again.IsUnlocked(4));
        again.Save();
        EXPECT_EQ(Dk_PlayerProfile().DkZibbitUnlock, profile.DkZibbitUnlock) << "what loads is what is kept";
    }
}

TEST_F(DravikProfileTest, OtherModesKeysAreNeitherCreatedNorOverwritten) {
    const std::pair<const char*, const char*> others[] = {
        {"c", "1500"}, {"b_u", "1,2,3"}, {"skin_equip", "4"}, {"Leaderboard_0_Name", "Ana"}, {"Gold", "7"}};
    for (const auto& [key, value] : others) Store::SetText(key, value);
    Store::SetInt("LeaderboardCount", 10);

    Dk_PlayerProfile profile;
    // Covers both ways of writing, the immediate one of a find and the full Save.
    profile.SetDkZibbitUnlock(1);
    profile.currentFuel = 1;
    profile.Save();

    for (const auto& [key, value] : others) EXPECT_EQ(Store::GetText(key), value) << key;
    EXPECT_EQ(Store::GetInt("LeaderboardCount"), 10);
    // The profile's own keys plus the six foreign ones; equality shows both a lost key and an
    // extra one.
    auto expected = OwnKeys;
    for (const auto& [key, value] : others) expected.insert(key);
    expected.insert("LeaderboardCount");
    EXPECT_EQ(StoredKeys(), expected);
}

}  // namespace
}  // namespace Dravik
