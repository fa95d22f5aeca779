/*
 * Checks how the race's saved progress is loaded, repaired, changed and written back. The tests
 * wake the manager with Enter, work on the live Profile() or on a second one that Reloaded builds,
 * and compare the results with the raw values in the store. The raw text pins down the format,
 * while the second profile proves that the format can be read again. Values stored before Enter
 * are what the live profile starts from; values stored later reach only a profile that is loaded
 * after them. Some keys belong to other modes as well, so what stays unwritten matters as much as
 * what is saved.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "engine/platform/application.h"
#include "modes/pavrel/events.h"
#include "tests/modes/pavrel/pavrel_test.h"

namespace Pavrel {
namespace {

using PavrelProfileTest = PavrelTest;

// The ceiling at which cash saturates: a gain or a stored number beyond it ends here instead of
// wrapping to a negative balance.
constexpr auto MostCash = std::numeric_limits<std::int64_t>::max();

/// The keys that other modes read too.
constexpr const char* SharedKeys[] = {"c", "t_m_e", "r", "m_b", "d_c", "d_s", "s_l", "m_l", "S", "booster_unlock_list"};

// Collects the balance that each cash event carries, in order. Being an Owner, it can be handed to
// ListenAlways as the one who listens.
struct CashLog : Owner {
    std::vector<std::int64_t> balances;
};

TEST_F(PavrelProfileTest, AFreshInstallStartsAtTheBeginningAndCreatesNoSharedKey) {
    Enter();
    // Saving before the checks matters: the store assertions below then describe what a first save
    // writes, not merely what loading leaves behind.
    Profile().Save();
    const auto& profile = Profile();
    EXPECT_EQ(profile.Cash(), 0);
    EXPECT_EQ(profile.speedLevel, 1);
    EXPECT_EQ(profile.healthLevel, 1);
    EXPECT_EQ(profile.moneyBonusLevel, 1);
    EXPECT_EQ(profile.Rebirth, 0);
    EXPECT_EQ(profile.wordType, WordType::World1);
    EXPECT_EQ(profile.unlockedWorlds, std::vector{WordType::World1});
    // -1 stands for "no health kept", which is distinct from any health that a player can really
    // have.
    EXPECT_EQ(profile.currentHealth, -1);
    EXPECT_TRUE(profile.DoubleCash && profile.DoubleHealth && profile.DoubleSpeed);
    EXPECT_TRUE(profile.IsSummonAllUnlocked && profile.IsSummonRandomUnlocked && profile.IsNukeAllUnlocked);
    // The held flags above and the unlock list are separate: every boost can be in force while the
    // list still reports none of them as unlocked.
    for (const IapType boost : EnumValues<IapType>()) EXPECT_FALSE(profile.GetBoosterUnlock(boost));

    // Held from the start here, and not held in the modes that find them absent: writing them would give those
    // modes doubled cash and speed for nothing.
    for (const char* key : SharedKeys) EXPECT_FALSE(Store::Has(key)) << key;
    EXPECT_EQ(Store::GetText("UnlockedWorlds"), R"({"target":[0]})");
    // The fallback of 0 differs from the expected -1, so this passes only if the key was really
    // written. The same holds for the 1 expected below.
    EXPECT_EQ(Store::GetInt("SavedCurrentHealth", 0), -1);
    // This flag is not among the shared keys, so the value held from the start is written out,
    // unlike those for cash and speed.
    EXPECT_EQ(Store::GetInt("d_h", 0), 1);
}

TEST_F(PavrelProfileTest, WhatThePlayerChangedComesBackOnTheNextEntry) {
    Enter();
    auto& profile = Profile();
    // Gains are doubled while DoubleCash is held, so 1500 becomes the 3000 that is expected in the
    // store.
    EXPECT_TRUE(profile.ChangeCash(1500));
    profile.speedLevel = 4;
    profile.healthLevel = 3;
    profile.moneyBonusLevel = 5;
    profile.Rebirth = 2;
    profile.monneyBonus = 2;
    profile.DoubleSpeed = false;
    profile.IsNukeAllUnlocked = false;
    profile.currentHealth = 35;
    profile.unlockedWorlds = {WordType::World1, WordType::World3};
    profile.wordType = WordType::World3;
    profile.IncrementWorldVideoWatchedCount(WordType::World2);
    // Together with the call above this makes 1 + 3 = 4 views, stored below as the pair "1,4": the
    // number of the world, then its count.
    for (int i = 0; i < 3; ++i) profile.IncrementWorldVideoWatchedCount(WordType::World2);
    profile.IncrementBoosterVideoWatchedCount(IapType::DoubleHealth);
    profile.Save();

    EXPECT_EQ(Store::GetText("c"), "3000");
    // Worlds are stored by their enum numbers: World1 is 0 and World3 is 2.
    EXPECT_EQ(Store::GetText("UnlockedWorlds"), R"({"target":[0,2]})");
    EXPECT_EQ(Store::GetText("w_v_w"), "1,4");
    EXPECT_EQ(Store::GetText("pz_b_v_w"), "2,1");

    // Read into a separate object, so that nothing still held in the live profile can hide a value
    // that was not saved.
    const auto next = Reloaded();
    EXPECT_EQ(next->Cash(), 3000);
    EXPECT_EQ(next->speedLevel, 4);
    EXPECT_EQ(next->healthLevel, 3);
    EXPECT_EQ(next->moneyBonusLevel, 5);
    EXPECT_EQ(next->Rebirth, 2);
    EXPECT_EQ(next->monneyBonus, 2);
    EXPECT_FALSE(next->DoubleSpeed);
    EXPECT_TRUE(next->DoubleCash);
    EXPECT_FALSE(next->IsNukeAllUnlocked);
    EXPECT_EQ(next->currentHealth, 35);
    EXPECT_EQ(next->unlockedWorlds, (std::vector{WordType::World1, WordType::World3}));
    EXPECT_EQ(next->GetWorldVideoWatchedCount(WordType::World2), 4);
    EXPECT_EQ(next->GetBoosterVideoWatchedCount(IapType::DoubleHealth), 1);
    // The race always begins on World1's course, so that is where the player is.
    EXPECT_EQ(next->wordType, WordType::World1);
}

TEST_F(PavrelProfileTest, TheManagerSavesWhenTheGameMayStopAndTheSceneEnds) {
    Enter();
    Profile().currentHealth = 20;
    // Losing focus counts as a moment when the game may stop, so the manager must save here
    // without an explicit Save.
    Application::SetFocused(false);
    EXPECT_EQ(Store::GetInt("SavedCurrentHealth", 0), 20);
    // A value planted behind the profile's back: if regaining focus loaded again, the health would
    // turn from 20 into 5.
    Store::SetInt("SavedCurrentHealth", 5);
    Application::SetFocused(true);
    EXPECT_EQ(Profile().currentHealth, 20);  // coming back reads nothing again

    // What going home leaves in the profile is kept.
    Profile().currentHealth = 35;
    // Destroying the manager's object is the second occasion for a save. The frames that follow
    // let the destruction run.
    manager->object().Destroy();
    RunFrames(2);
    EXPECT_EQ(Store::GetInt("SavedCurrentHealth", 0), 35);
}

TEST_F(PavrelProfileTest, StoredValuesThatCannotPlayFallBack) {
    struct Case {
        const char* what;
        std::function<void()> store;
        std::function<void(const PlayerProfile&)> expect;
    };
    // Each table type names its own row vector through the member pointer Rows, so one lambda
    // counts the rows of any of them. Levels start at 1, which makes the row count the highest
    // level.
    const auto top = [](const auto& table) {
        return static_cast<int>((table.*std::decay_t<decltype(table)>::Rows).size());
    };
    // Each case plants one kind of bad or unusual value and states what a profile must make of it.
    // The cases that compare with a table read its size when they run, so they follow changes in
    // the content.
    const Case cases[] = {
        {"a speed level past the last row plays as the last", [] { Store::SetInt("s_l", 5000); },
         [&](const PlayerProfile& p) { EXPECT_EQ(p.speedLevel, top(Game().rawSpeedData)); }},
        {"levels below 1",
         [] {
             Store::SetInt("s_l", -4);
             Store::SetInt("h_l", 0);
             Store::SetInt("m_l", -1);
         },
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.speedLevel, 1);
             EXPECT_EQ(p.healthLevel, 1);
             EXPECT_EQ(p.moneyBonusLevel, 1);
         }},
        {"levels at the largest integer",
         [] {
             // The largest integer also shows that clamping does no arithmetic on the raw level
             // first: adding 1 to it would overflow.
             Store::SetInt("h_l", std::numeric_limits<int>::max());
             Store::SetInt("m_l", std::numeric_limits<int>::max());
         },
         [&](const PlayerProfile& p) {
             EXPECT_EQ(p.healthLevel, top(Game().rawHealthData));
             EXPECT_EQ(p.moneyBonusLevel, top(Game().rawMonneyBonusData));
         }},
        {"rebirths out of range", [] { Store::SetInt("r", -3); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.Rebirth, 0); }},
        {"more rebirths than rows", [] { Store::SetInt("r", 1000); },
         [&](const PlayerProfile& p) { EXPECT_EQ(p.Rebirth, top(Game().RawRebirthDataData)); }},
        {"a bonus that is not a number", [] { Store::SetFloat("m_b", NAN); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.monneyBonus, 0); }},
        {"an infinite bonus", [] { Store::SetFloat("m_b", -INFINITY); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.monneyBonus, 0); }},
        {"cash as an integer", [] { Store::SetInt("c", 70); }, [](const PlayerProfile& p) { EXPECT_EQ(p.Cash(), 70); }},
        {"cash past 32 bits, as text", [] { Store::SetText("c", "12345678901234"); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.Cash(), 12'345'678'901'234); }},
        {"cash that is no number", [] { Store::SetText("c", "lots"); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.Cash(), 0); }},
        {"negative cash", [] { Store::SetText("c", "-50"); }, [](const PlayerProfile& p) { EXPECT_EQ(p.Cash(), 0); }},
        {"infinite cash", [] { Store::SetFloat("c", INFINITY); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.Cash(), 0); }},
        {"cash past 64 bits", [] { Store::SetText("c", "1e30"); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.Cash(), MostCash); }},
        {"no health kept", [] { Store::SetInt("SavedCurrentHealth", 0); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.currentHealth, -1); }},
        {"negative health", [] { Store::SetInt("SavedCurrentHealth", -7); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.currentHealth, -1); }},
        {"worlds that are not JSON", [] { Store::SetText("UnlockedWorlds", "{target:[1"); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.unlockedWorlds, std::vector{WordType::World1}); }},
        {"worlds without their member", [] { Store::SetText("UnlockedWorlds", R"({"worlds":[1]})"); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.unlockedWorlds, std::vector{WordType::World1}); }},
        {"unknown and repeated worlds", [] { Store::SetText("UnlockedWorlds", R"({"target":[2,9,-1,2,0]})"); },
         [](const PlayerProfile& p) {
             // From [2,9,-1,2,0] the unknown 9 and -1 and the second 2 are dropped, and the rest
             // keep their stored order: 2, then 0.
             EXPECT_EQ(p.unlockedWorlds, (std::vector{WordType::World3, WordType::World1}));
         }},
        {"no world at all", [] { Store::SetText("UnlockedWorlds", R"({"target":[]})"); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.unlockedWorlds, std::vector{WordType::World1}); }},
        {"a short unlock list", [] { Store::SetText("booster_unlock_list", "0,1"); },
         [](const PlayerProfile& p) {
             EXPECT_TRUE(p.GetBoosterUnlock(IapType::DoubleCash));
             // A boost for which the short list has no entry reads as locked.
             EXPECT_FALSE(p.GetBoosterUnlock(IapType::DoubleSpeed));
         }},
        {"an empty unlock list", [] { Store::SetText("booster_unlock_list", ""); },
         [](const PlayerProfile& p) { EXPECT_FALSE(p.GetBoosterUnlock(IapType::DoubleHealth)); }},
        {"an odd video map", [] { Store::SetText("w_v_w", "1,3,2"); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.GetWorldVideoWatchedCount(WordType::World2), 0); }},
        {"unreadable and negative video counts", [] { Store::SetText("w_v_w", "1,x,2,-5"); },
         [](const PlayerProfile& p) {
             // Neither "x" nor -5 is a usable count; both read as 0, so a later view counts up
             // from nothing.
             EXPECT_EQ(p.GetWorldVideoWatchedCount(WordType::World2), 0);
             EXPECT_EQ(p.GetWorldVideoWatchedCount(WordType::World3), 0);
         }},
        {"a boost counted under a wide number", [] { Store::SetText("pz_b_v_w", "257,2"); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.GetBoosterVideoWatchedCount(IapType::DoubleCash), 2); }},
        {"a flag that is neither 0 nor 1", [] { Store::SetInt("d_c", 2); },
         [](const PlayerProfile& p) { EXPECT_FALSE(p.DoubleCash); }},
        {"the world of the last visit", [] { Store::SetInt("CurrentWorldType", 2); },
         [](const PlayerProfile& p) { EXPECT_EQ(p.wordType, WordType::World1); }},
    };
    // The manager has to be up before the cases run, because their expectations look into the
    // tables of Game().
    Enter();
    for (const auto& [what, store, expect] : cases) {
        SCOPED_TRACE(what);
        // Clears what the previous case and its save left, so that each case meets only its own
        // value.
        Store::DeleteAll();
        store();
        const auto profile = Reloaded();
        expect(*profile);
        // The check is repeated after a save and a second load: a repaired value must not turn
        // into something else on its way through the store.
        profile->Save();
        expect(*Reloaded());
    }
}

TEST_F(PavrelProfileTest, OtherModesValuesSurviveUntilThePlayerChangesThemHere) {
    Store::SetInt("c", 500);
    Store::SetInt("s_l", 80);  // from a mode whose speed table is longer
    Store::SetInt("m_l", 3);
    Store::SetInt("r", 7);
    Store::SetFloat("m_b", 3.5f);
    Store::SetInt("d_c", 0);
    Store::SetInt("S", 12);
    Store::SetText("t_m_e", "900");
    Store::SetText("booster_unlock_list", "1,0");
    // Taken before Enter, so that a key rewritten by the load itself would also show up as a
    // difference.
    const Store::Values before = Store::All();
    Enter();
    auto& profile = Profile();
    // The stored 80 is cut to the last row for play only. The store must keep 80, since another
    // mode's table can use it.
    EXPECT_EQ(profile.speedLevel, static_cast<int>(Game().rawSpeedData.rawSpeedDatas.size()));
    profile.healthLevel = 2;
    profile.currentHealth = 12;
    profile.IncrementWorldVideoWatchedCount(WordType::World3);
    profile.Save();
    for (const char* key : SharedKeys) {
        // Keys that were absent at the start have nothing to be compared with; d_s, the one of
        // this kind, is checked on its own below.
        if (before.contains(key)) EXPECT_EQ(Store::All().at(key), before.at(key)) << key;
    }
    // The profile holds doubled speed here although the key is missing. Writing the flag would
    // hand it to the other modes.
    EXPECT_FALSE(Store::Has("d_s"));

    // Now the player earns, buys a money-bonus level and is reborn here.
    EXPECT_TRUE(profile.ChangeCash(10));  // doubled cash is not held
    profile.moneyBonusLevel = 4;
    profile.Rebirth = 8;
    profile.Save();
    EXPECT_EQ(Store::GetText("c"), "510");
    // The total earned grows by the same 10 as the balance: 900 + 10.
    EXPECT_EQ(Store::GetText("t_m_e"), "910");
    EXPECT_EQ(Store::GetInt("m_l", 0), 4);
    EXPECT_EQ(Store::GetInt("r", 0), 8);
    // Still 80 although other shared values were saved: only a level that was changed here may
    // replace the stored one.
    EXPECT_EQ(Store::GetInt("s_l", 0), 80);
    EXPECT_EQ(Store::GetInt("S", 0), 12);
    EXPECT_EQ(Store::GetText("booster_unlock_list"), "1,0");
    EXPECT_FALSE(Store::Has("d_s"));
}

TEST_F(PavrelProfileTest, CashDoublesGainsRefusesWhatItCannotCoverAndSaturates) {
    Enter();
    CashLog log;
    ListenAlways(&log, [&](const CashEvent& event) { log.balances.push_back(event.Cash); });
    auto& profile = Profile();
    EXPECT_TRUE(profile.ChangeCash(15));
    // Only gains are doubled: 15 gives 30, and spending 10 leaves 20, not 10.
    EXPECT_TRUE(profile.ChangeCash(-10));
    EXPECT_EQ(profile.Cash(), 20);
    EXPECT_FALSE(profile.ChangeCash(-40));
    // The smallest 64-bit number has no positive counterpart, so a check that simply negates the
    // price would overflow on it.
    EXPECT_FALSE(profile.ChangeCash(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(profile.Cash(), 20);
    // The two refused payments sent no event, so listeners never hear of a balance that did not
    // change.
    EXPECT_EQ(log.balances, (std::vector<std::int64_t>{30, 20}));
    // No Save was called: ChangeCash itself brings the new balance to the store.
    EXPECT_EQ(Store::GetText("c"), "20");

    // A gain past what 64 bits hold is kept, not refused or turned negative.
    EXPECT_TRUE(profile.ChangeCash(MostCash));
    EXPECT_TRUE(profile.ChangeCash(MostCash));
    EXPECT_EQ(profile.Cash(), MostCash);
    EXPECT_EQ(log.balances.back(), MostCash);
    EXPECT_TRUE(profile.ChangeCash(-1'000'000));
    // A near-full balance must also survive its text form. The bound of one half tolerates lost
    // low digits, but not a fall to 0 or a negative value.
    EXPECT_GT(Reloaded()->Cash(), MostCash / 2);
}

TEST_F(PavrelProfileTest, TheRewardIsTheBonusCostTimesTheWorldFactorTimesTheDoubling) {
    Store::SetInt("m_l", 3);
    Enter();
    auto& profile = Profile();
    const std::int64_t cost = Game().rawMonneyBonusData.Find(3)->MonneyCost;
    const std::int64_t factor = Game().rawWorldData.Find(WordType::World2)->monneyBonus;
    profile.wordType = WordType::World2;
    // The final 2 is the doubling of DoubleCash, which the reward already contains.
    EXPECT_EQ(profile.CalculateFinalReward(), cost * factor * 2);
    ASSERT_TRUE(profile.ChangeCash(profile.CalculateFinalReward()));
    EXPECT_EQ(profile.Cash(), cost * factor * 4);  // the finish credits it through the doubling once more

    profile.DoubleCash = false;
    EXPECT_EQ(profile.CalculateFinalReward(), cost * factor);

    // No row for the level, and none for the world.
    profile.DoubleCash = true;
    profile.moneyBonusLevel = 99;
    profile.wordType = static_cast<WordType>(7);
    // Without either row the fallback comes to 100, which the doubling turns into 200.
    EXPECT_EQ(profile.CalculateFinalReward(), 200);

    // The largest factors do not wrap.
    Game().rawMonneyBonusData.rawMonneyBonusDatas[0].MonneyCost = std::numeric_limits<int>::max();
    Game().rawWorldData.rawWorldDatas[0].monneyBonus = std::numeric_limits<int>::max();
    profile.moneyBonusLevel = 1;
    profile.wordType = WordType::World1;
    // 2147483647 x 2147483647 x 2, which just fits below the 64-bit limit of 9223372036854775807.
    // A product taken in 32 bits would wrap.
    EXPECT_EQ(profile.CalculateFinalReward(), 9'223'372'028'264'841'218);
}

}  // namespace
}  // namespace Pavrel
