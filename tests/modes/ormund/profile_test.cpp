/*
 * Checks how a player's save is read from the key-value Store, how damaged or missing values are
 * repaired on the way in, and how the loaded profile behaves and writes itself back. A test puts
 * raw values under their keys, calls LoadProfile, then compares the profile's fields or, after
 * Save, what the Store holds. The Store has to be filled before the load, because that is when the
 * values are read and corrected. The fixture supplies the data tables, the captured log and the
 * owner under which event listeners are registered, and a test may replace table rows for its own
 * purpose.
 */
#include <cmath>
#include <functional>

#include "core/events/event_manager.h"
#include "modes/ormund/interface/events.h"
#include "tests/modes/ormund/ormund_test.h"

namespace Ormund {
namespace {

using ProfileTest = OrmundDataTest;

// Gives the number held of one weapon kind, so that the checks below can tell one copy from
// several and not just owned from missing.
int Weapon(const PlayerProfiles& profile, WeaponType type) {
    return profile.inventoryProfile.GetWeaponQuantity(type);
}

// Apart from the server number the Store holds nothing set here, so these values are the defaults
// that a new player gets. Changing a default in the loader means changing it here too.
TEST_F(ProfileTest, AFirstStartHasTheStartingGoldAndWhatIsHeldFromTheStart) {
    Store::SetInt("server_t", 1);
    const auto profile = LoadProfile();
    EXPECT_EQ(profile->Gold, 50);
    EXPECT_EQ(profile->Gem, 0);
    EXPECT_EQ(profile->Cup, 0);
    EXPECT_EQ(profile->Rank, 1000);
    EXPECT_EQ(profile->Level, 1);
    EXPECT_EQ(profile->_GameMode, GameMode::Normal);
    EXPECT_TRUE(profile->zibbitInventory.ids().empty());
    EXPECT_EQ(profile->upgradeBaseLevelProfiles.houseLevel, 1);
    EXPECT_EQ(profile->upgradeBaseLevelProfiles.luck, 0);
    EXPECT_EQ(Weapon(*profile, WeaponType::Sword), 1);
    EXPECT_EQ(Weapon(*profile, WeaponType::InfinitySlap), 1);
    // The list has 11 entries even with no saved text, and a saved text that is too short is
    // padded to the same length in the damaged-save test below.
    EXPECT_EQ(profile->inventoryProfile.weaponInventory.size(), 11u);
    EXPECT_EQ(profile->inventoryProfile.vehicleUnlocked, std::vector{VehicleType::FlyingCarpet});
    EXPECT_EQ(profile->outfitProfile.skinUnlocked, (std::vector{CharacterType::Default, CharacterType::GirlDefault}));
    // A skin that is owned from the start has no entry in the reward counts. Pets differ: all 15
    // counts are there from the first load.
    EXPECT_FALSE(profile->outfitProfile.skinInfoRewards.contains(CharacterType::GirlDefault));
    EXPECT_EQ(profile->inventoryProfile.petInfoRewards.size(), 15u);
    // A missing weapon list is reported in the log and then filled with the starting weapons. The
    // load itself doesn't fail.
    EXPECT_TRUE(log.Has("weapon inventory is empty"));

    // The server is the one with rivals at the next start, unless this run saves its own.
    EXPECT_EQ(profile->ServerType, 1);
    // The load took the 1 into the profile and at once wrote 0 back. The fallback of -1 makes sure
    // that a real 0 was stored and that the key wasn't just removed.
    EXPECT_EQ(Store::GetInt("server_t", -1), 0);
}

// The stored type matters as much as the value. An integer 0 gives 3e9 while a float 0 stays 0,
// and a negative float is raised to 0. A number that isn't finite, or a text, counts as no save
// and gives the starting 50.
TEST_F(ProfileTest, GoldLoadsByTheOldRules) {
    // Each pair holds a step that fills the Store and the gold expected after loading. The first
    // step stores nothing and so covers the missing key.
    const std::pair<std::function<void()>, float> cases[] = {
        {[] {}, 50},
        {[] { Store::SetInt("Gold", 120); }, 120},
        {[] { Store::SetInt("Gold", 0); }, 3e9f},  // as it always has: an integer of 0 or less
        {[] { Store::SetInt("Gold", -7); }, 3e9f},
        {[] { Store::SetFloat("Gold", 0); }, 0},
        {[] { Store::SetFloat("Gold", 50); }, 50},
        {[] { Store::SetFloat("Gold", 1234.5f); }, 1234.5f},
        {[] { Store::SetFloat("Gold", -20); }, 0},
        {[] { Store::SetFloat("Gold", NAN); }, 50},
        {[] { Store::SetFloat("Gold", INFINITY); }, 50},
        {[] { Store::SetText("Gold", "lots"); }, 50},
    };
    for (int i = 0; const auto& [store, gold] : cases) {
        // Clearing comes before each step because the cases share the one key "Gold" under
        // different types, and a value left by the case before could decide the result.
        Store::DeleteAll();
        store();
        EXPECT_EQ(LoadProfile()->Gold, gold) << "case " << i++;
    }
}

// Bad values are repaired one by one, and the load goes on. Numbers below their range are raised
// to the lowest allowed value, unknown kinds fall back to a default or are dropped, and broken
// list entries are skipped without losing the good ones around them.
TEST_F(ProfileTest, ADamagedSaveLoadsAsSomethingPlayable) {
    const std::vector<std::pair<std::function<void()>, std::function<void(const PlayerProfiles&)>>> cases = {
        {[] { Store::SetInt("game_m", 9); }, [](auto& p) { EXPECT_EQ(p._GameMode, GameMode::Normal); }},
        {[] { Store::SetInt("Rank", -3); }, [](auto& p) { EXPECT_EQ(p.Rank, 1); }},
        {[] { Store::SetInt("Cup", -100); }, [](auto& p) { EXPECT_EQ(p.Cup, 0); }},
        {[] { Store::SetInt("ava_player", 7); }, [](auto& p) { EXPECT_EQ(p.avaPlayer, 1); }},
        {[] { Store::SetInt("server_t", 40); }, [](auto& p) { EXPECT_EQ(p.ServerType, 0); }},
        {[] { Store::SetInt("vehicle_equip", 200); },
         [](auto& p) { EXPECT_EQ(p.inventoryProfile.vehicleEquip, VehicleType::None); }},
        {[] { Store::SetText("pet_use", "1,2,2,3,4,5,x,99"); },
         [](auto& p) {
             // Pets 1, 2 and 3 are kept. The second 2 is a duplicate, 4 and 5 come after the limit
             // of three is reached, and x and 99 name no pet.
             EXPECT_EQ(p.inventoryProfile.petEquip,
                       (std::vector{PetType::FlamingCorgy, PetType::NightwindDeer, PetType::UnicornPirazel}));
         }},
        {[] { Store::SetText("pet_unlocked", "15,0,16,-1,300"); },
         [](auto& p) { EXPECT_EQ(p.inventoryProfile.petUnlocked, std::vector{PetType::Boneca}); }},
        {[] { Store::SetText("vehicle_unlocked", "3,7"); },
         [](auto& p) {
             // 3 is the broom and 7 is no known vehicle. The carpet isn't in the text but is added
             // at the end, since the player has it from the start.
             EXPECT_EQ(p.inventoryProfile.vehicleUnlocked,
                       (std::vector{VehicleType::MagicBroom, VehicleType::FlyingCarpet}));
         }},
        {[] { Store::SetText("w_i", "5,-3"); },
         [](auto& p) {
             // The 5 is kept, -3 becomes 0 and the list is padded to 11 entries. The ninth is 1
             // although the text doesn't reach that far, so a starting weapon is given back even
             // to a damaged list.
             EXPECT_EQ(p.inventoryProfile.weaponInventory, (std::vector{5, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
         }},
        {[] { Store::SetText("bear_trap_used", "1.5,0,2;bad;3,4;nan,1,1;1e9,0,0;1,2,3,4"); },
         [](auto& p) { EXPECT_EQ(p.inventoryProfile.posBearTrapUsed, (std::vector{Vec3{1.5f, 0, 2}})); }},
        {[] {
             // Builds 5000 well-formed positions, so that nothing but the limit on placed traps
             // can shorten the list.
             std::string many;
             for (int i = 0; i < 5000; ++i) many += "1,1,1;";
             Store::SetText("gun_turret_used", many);
         },
         [](auto& p) {
             // Braces make a temporary copy of the constant, because EXPECT_EQ binds its arguments
             // by reference and a static constant might otherwise need a definition of its own.
             EXPECT_EQ(p.inventoryProfile.posGunTurretUsed.size(), std::size_t{InventoryProfiles::MostPlacedTraps});
         }},
        {[] { Store::SetInt("bear_trap", -4); }, [](auto& p) { EXPECT_EQ(p.inventoryProfile.bearTrap, 0); }},
        {[] { Store::SetText("pet_info_reward", "1,5;1,7;99,3;2,x;0,4"); },
         [](auto& p) {
             // For a repeated key the last entry wins, so "1,5;1,7" gives 7. Pet 2 has an
             // unreadable count and stays at 0, and the unknown keys 99 and 0 add nothing to the
             // 15 entries.
             EXPECT_EQ(p.inventoryProfile.petInfoRewards.at(PetType::FlamingCorgy), 7);
             EXPECT_EQ(p.inventoryProfile.petInfoRewards.at(PetType::NightwindDeer), 0);
             EXPECT_EQ(p.inventoryProfile.petInfoRewards.size(), 15u);
         }},
        {[] { Store::SetText("skin_unlocked", "8,Kitty,200x,200"); },
         [](auto& p) {
             // Skins may be saved by number or by name: 8 is read as GirlDefault and Kitty by its
             // name. 200x and 200 are dropped, and Default is added at the end because it is owned
             // from the start.
             EXPECT_EQ(p.outfitProfile.skinUnlocked,
                       (std::vector{CharacterType::GirlDefault, CharacterType::Kitty, CharacterType::Default}));
         }},
        {[] { Store::SetInt("skin_equip", 99); },
         [](auto& p) { EXPECT_EQ(p.outfitProfile.skinEquip, CharacterType::Default); }},
        {[] { Store::SetInt("player_house_level", 999); },
         [this](auto& p) {
             // The highest level is one above the last upgrade row, since that row's upgrade leads
             // from its BaseLevel to the next. The limit is read from the table, so adding rows
             // doesn't break this case.
             EXPECT_EQ(p.upgradeBaseLevelProfiles.houseLevel, tables.rawUpgradeData.rawUpgrades.back().BaseLevel + 1);
         }},
        {[] { Store::SetInt("player_house_level", -2); },
         [](auto& p) { EXPECT_EQ(p.upgradeBaseLevelProfiles.houseLevel, 1); }},
        {[] { Store::SetFloat("luck", NAN); }, [](auto& p) { EXPECT_EQ(p.upgradeBaseLevelProfiles.luck, 0); }},
        {[] { Store::SetFloat("upgrade_profit", -1); },
         [](auto& p) { EXPECT_EQ(p.upgradeBaseLevelProfiles.profit, 0); }},
        {[] { Store::SetFloat("time_x2gold", INFINITY); }, [](auto& p) { EXPECT_EQ(p.boosterProfile.timeX2Gold, 0); }},
        {[] { Store::SetInt("season_t", -5); }, [](auto& p) { EXPECT_EQ(p.seasonProfiles.SeasonTime, 0); }},
        {[] { Store::SetInt("season_i", -4); }, [](auto& p) { EXPECT_EQ(p.seasonProfiles.SeasonIndex, 0); }},
        {[] { Store::SetInt("latest_zibbdit", 7155); }, [](auto& p) { EXPECT_EQ(p.LatestZibbit(), ZibbitType::None); }},
    };
    for (int i = 0; const auto& [store, check] : cases) {
        // The trace is built on each pass, so a failure inside a check lambda is reported with the
        // number of its case.
        SCOPED_TRACE(::testing::Message() << "case " << i++);
        Store::DeleteAll();
        store();
        check(*LoadProfile());
    }
}

// The lists are shared with other modes, so ids unknown here must be hidden from the profile yet
// survive a save in their old order. Dropping them on load would delete what the player owns
// elsewhere.
TEST_F(ProfileTest, OtherModesZibbitsStayInTheSharedLists) {
    Store::SetText("b_i_h", "1,300,7155,2");
    Store::SetText("b_u", "3,999,x,3000");
    Store::SetInt("latest_zibbdit", 7155);
    const auto profile = LoadProfile();
    // 300 and 7155 belong to other modes and are left out of the visible list, although the
    // profile still carries them for the next save.
    EXPECT_EQ(profile->zibbitInventory.ids(), (std::vector{1, 2}));
    EXPECT_EQ(profile->zibbitUnlock.DistinctCount(), 1);

    profile->AddZibbitInventory(ZibbitType::TimCheese_Golden);
    profile->RemoveZibbitInventoryAtIndex(300);  // another mode's: not ours to take
    // The argument is matched against the ids, not against positions: this takes out id 1 and
    // leaves 2, whereas removal at position 1 would have taken 2.
    profile->RemoveZibbitInventoryAtIndex(1);
    EXPECT_TRUE(log.Has("Invalid index when trying to remove from zibbitInventory."));
    profile->Save(false);
    // Id 1 is gone, the foreign 300 and 7155 keep their places and the new 14 goes to the end.
    EXPECT_EQ(Store::GetText("b_i_h"), "300,7155,2,14");
    // The unreadable x is dropped, while the well-formed foreign ids 999 and 3000 are written
    // back.
    EXPECT_EQ(Store::GetText("b_u"), "3,999,3000,14");
    EXPECT_EQ(Store::GetInt("latest_zibbdit"), 14);

    // A kind already collected is not collected again.
    profile->AddZibbitInventory(ZibbitType::TimCheese_Golden);
    // The two kinds are 3, from the saved text, and 14, added above. Foreign ids aren't counted.
    EXPECT_EQ(profile->zibbitUnlock.DistinctCount(), 2);
}

// The current game mode decides which inventory receives a zibbit. Season1 shares the list of the
// normal world, while the second world has its own.
TEST_F(ProfileTest, ZibbitsGoToTheListOfTheirWorld) {
    const auto profile = LoadProfile();
    profile->SetGameMode(GameMode::Season1);
    profile->AddZibbitToInventoryAtIndex(ZibbitType::PipiKiwi);
    // Without an argument the call moves to the other world: from Season1 it leads to Normal, and
    // the next call leads from Normal to the second world.
    profile->SetGameMode();
    EXPECT_EQ(profile->_GameMode, GameMode::Normal);
    profile->SetGameMode();
    profile->AddZibbitToInventoryAtIndex(ZibbitType::Fluriflura);
    EXPECT_EQ(profile->zibbitInventory.ids(), std::vector{static_cast<int>(ZibbitType::PipiKiwi)});
    EXPECT_EQ(profile->zibbitCubelandInventory.ids(), std::vector{static_cast<int>(ZibbitType::Fluriflura)});
    EXPECT_EQ(profile->LatestZibbit(), ZibbitType::PipiKiwi);  // the second world keeps no collection

    // Floor 2 is unlocked for the world that the player is in.
    profile->houseProfile.SaveHouseFloor2UnlockState();
    EXPECT_TRUE(profile->houseProfile.IsHouseFloor2Unlocked());
    // Going back to the other world must show the floor locked again, which proves that the unlock
    // is kept per world and not as one flag.
    profile->SetGameMode();
    EXPECT_FALSE(profile->houseProfile.IsHouseFloor2Unlocked());
}

// Fields of every sub-profile are given values unlike their defaults, saved, and compared with a
// second profile read from the Store. A new saved field belongs in both halves, or a missing read
// or write would go unnoticed.
TEST_F(ProfileTest, WhatIsSavedComesBack) {
    const auto saved = LoadProfile();
    saved->ChangeGold(1234);
    // SetCup adds to the count, so 7 is reached because a new profile starts at 0.
    saved->SetCup(7);
    saved->Gem = 3;
    saved->Rank = 12;
    saved->SetGameMode(GameMode::Cubeland);
    saved->AddZibbitInventory(ZibbitType::LuckyBlock_Rainbow);
    saved->AddZibbitCubelandInventory(ZibbitType::PipiKiwi);
    saved->boosterProfile.ChangeShield(2);
    saved->boosterProfile.timeFreezeAI = 12.5f;
    // A reference, not a copy, so the comparisons after loading use the lists as the first profile
    // holds them.
    auto& items = saved->inventoryProfile;
    items.ChangeSpikeTrap(4);
    // 0.1 has no exact binary form, so this position shows whether the written text is precise
    // enough to give back the same float.
    items.posSpikeTrapUsed = {{1.25f, 0, -3}, {0.1f, 2, 3}};
    items.petUnlocked = {PetType::Fox, PetType::Bunny};
    items.petEquip = {PetType::Fox};
    items.vehicleEquip = VehicleType::Tiger;
    items.vehicleInfoRewards[VehicleType::Tiger] = 2;
    items.AddWeaponInventory(WeaponType::CosmicSlap);
    saved->outfitProfile.skinEquip = CharacterType::Kitty;
    saved->outfitProfile.skinInfoRewards[CharacterType::Kitty] = 1;
    saved->houseProfile.SaveHouseFloor2UnlockState();
    saved->upgradeBaseLevelProfiles.houseLevel = 3;
    saved->upgradeBaseLevelProfiles.profit = 0.13f;
    saved->seasonProfiles.SetSeasonTime(300);
    saved->miniEventProfile.firstCollected = 1;
    saved->Save(false);

    const auto loaded = LoadProfile();
    // The starting 50 plus the 1234 added.
    EXPECT_EQ(loaded->Gold, 1284);
    EXPECT_EQ(loaded->Cup, 7);
    EXPECT_EQ(loaded->Gem, 3);
    EXPECT_EQ(loaded->Rank, 12);
    EXPECT_EQ(loaded->_GameMode, GameMode::Cubeland);
    EXPECT_EQ(loaded->zibbitInventory.ids(), saved->zibbitInventory.ids());
    EXPECT_EQ(loaded->zibbitCubelandInventory.ids(), saved->zibbitCubelandInventory.ids());
    EXPECT_EQ(loaded->boosterProfile.shield, 2);
    EXPECT_EQ(loaded->boosterProfile.timeFreezeAI, 12.5f);
    EXPECT_EQ(loaded->inventoryProfile.spikeTrap, 4);
    EXPECT_EQ(loaded->inventoryProfile.posSpikeTrapUsed, items.posSpikeTrapUsed);
    EXPECT_EQ(loaded->inventoryProfile.petUnlocked, items.petUnlocked);
    EXPECT_EQ(loaded->inventoryProfile.petEquip, items.petEquip);
    EXPECT_EQ(loaded->inventoryProfile.vehicleEquip, VehicleType::Tiger);
    EXPECT_EQ(loaded->inventoryProfile.vehicleInfoRewards, items.vehicleInfoRewards);
    EXPECT_EQ(loaded->inventoryProfile.weaponInventory, items.weaponInventory);
    EXPECT_EQ(loaded->outfitProfile.skinEquip, CharacterType::Kitty);
    EXPECT_EQ(loaded->outfitProfile.skinInfoRewards, saved->outfitProfile.skinInfoRewards);
    EXPECT_TRUE(loaded->houseProfile.IsHouseFloor2Unlocked());
    EXPECT_EQ(loaded->upgradeBaseLevelProfiles.houseLevel, 3);
    // Compared exactly on purpose: a save that rounded the value would fail here.
    EXPECT_EQ(loaded->upgradeBaseLevelProfiles.profit, 0.13f);
    EXPECT_EQ(loaded->seasonProfiles.SeasonTime, 300);
    EXPECT_EQ(loaded->miniEventProfile.firstCollected, 1);
    EXPECT_EQ(Store::GetText("spike_trap_used"), "1.25,0,-3;0.1,2,3");
    // Kinds with a count of 0 are written as well, so all six vehicles appear, in the order of
    // their numbers. The tiger is 5.
    EXPECT_EQ(Store::GetText("vehicle_info_reward"), "1,0;2,0;3,0;4,0;5,2;6,0");

    // Leaving for good sends the world back to normal.
    loaded->Save(true);
    // The fallback of -1 tells a written 0, the normal world, from a missing key. The save with
    // false above kept Cubeland, so the argument alone makes the difference.
    EXPECT_EQ(Store::GetInt("game_m", -1), 0);
}

// The hub writes the same key while this profile is loaded. Saving an unchanged skin would put
// Wick back over the player's newer choice, so the save has to know whether the skin was changed
// here.
TEST_F(ProfileTest, TheSkinIsWrittenOnlyWhenItWasChangedHere) {
    Store::SetInt("skin_equip", static_cast<int>(CharacterType::Wick));
    const auto profile = LoadProfile();
    Store::SetInt("skin_equip", static_cast<int>(CharacterType::Kitty));  // chosen in the hub since
    profile->Save(false);
    EXPECT_EQ(Store::GetInt("skin_equip"), static_cast<int>(CharacterType::Kitty));

    profile->outfitProfile.skinEquip = CharacterType::NeonBoy;
    profile->Save(false);
    EXPECT_EQ(Store::GetInt("skin_equip"), static_cast<int>(CharacterType::NeonBoy));
}

// Listeners are added after the load, so the lists hold just the changes made below, in the order
// they were announced.
TEST_F(ProfileTest, CountsNeverGoBelowZeroAndEveryChangeIsAnnounced) {
    const auto profile = LoadProfile();
    std::vector<int> shields, traps, cups;
    // Starts at a value that gold can't have, so an event that isn't raised can't pass for a
    // correct one.
    float gold = -1;
    EventManager::Instance().AddListener<ShieldEvent>(&owner,
                                                      [&](const ShieldEvent& e) { shields.push_back(e.Shield); });
    EventManager::Instance().AddListener<BearTrapEvent>(&owner,
                                                        [&](const BearTrapEvent& e) { traps.push_back(e.BearTrap); });
    EventManager::Instance().AddListener<CupChangeEvent>(&owner,
                                                         [&](const CupChangeEvent& e) { cups.push_back(e.Cup); });
    EventManager::Instance().AddListener<GoldEvent>(&owner, [&](const GoldEvent& e) { gold = e.Gold; });

    profile->boosterProfile.ChangeShield(2);
    profile->boosterProfile.ChangeShield(-5);
    // The count is already 0 and stays there, yet the event is still raised, so traps receives a
    // single 0.
    profile->inventoryProfile.ChangeBearTrap(-1);
    profile->SetCup(3);
    profile->SetCup(3);
    profile->ChangeGold(-10);
    // 2 - 5 would be -3. It is cut to 0, and the listener is told the corrected count.
    EXPECT_EQ(shields, (std::vector{2, 0}));
    EXPECT_EQ(traps, std::vector{0});
    // The second call with 3 gives 6, because SetCup adds its argument to the cups held.
    EXPECT_EQ(cups, (std::vector{3, 6}));
    EXPECT_EQ(gold, 40);
}

// Luck selects a row, and the row holds a percentage to add to the weight of each rarity. Three
// small rows replace the fixture's, so the sums can be checked by hand.
TEST_F(ProfileTest, LuckRaisesTheWeightOfRareKinds) {
    tables.rawZibbitRateByLuckData.rawZibbitRateByLucks = {
        {0, 0, 0, 0, 0, 0}, {10, 0, 5, 0, 0, 20}, {50, 0, 0, 0, 0, 50}};
    const auto profile = LoadProfile();
    auto& upgrades = profile->upgradeBaseLevelProfiles;
    // The row used is the last one whose bound is not above the luck: 9.5 still uses row 0 and 49
    // uses row 10. A luck below the first bound, such as -1, ends up with the last row.
    const std::pair<float, int> brackets[] = {{0, 0}, {9.5f, 0}, {10, 10}, {49, 10}, {60, 50}, {-1, 50}};
    for (const auto& [luck, bound] : brackets) {
        upgrades.luck = luck;
        EXPECT_EQ(upgrades.GetRawZibbitRateByLuck()->Luck, bound) << luck;
    }

    upgrades.luck = 60;
    const auto rate = [&](RarityType rarity, int weight) {
        return upgrades.CaculateRateByLuck({.RarityType = rarity, .Rate = weight});
    };
    // The row for 50 adds 50 percent to Mythic: 5 * 1.5 = 7.5, which rounds to the even 8. With
    // halves rounded up, the next line would give 5 instead of 4.
    EXPECT_EQ(rate(RarityType::Mythic, 5), 8);  // 7.5
    EXPECT_EQ(rate(RarityType::Mythic, 3), 4);  // 4.5, to the even neighbour
    // This row has 0 for Secret, so the weight is unchanged.
    EXPECT_EQ(rate(RarityType::Secret, 3), 3);
    upgrades.luck = 10;
    // The row for 10 adds 5 percent to Rare, so 100 becomes 105.
    EXPECT_EQ(rate(RarityType::Rare, 100), 105);
}

}  // namespace
}  // namespace Ormund
