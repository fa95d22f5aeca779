/*
 * Checks how the player's profile is read from the store, changed and written back, including the
 * keys it shares with the road mode. A case usually fills the store, loads a profile from it,
 * changes it and then looks at the store or at a second profile loaded from the same keys. The
 * store is the only link between two profiles, so what was not saved cannot show in the second.
 * Some changes reach the store at once, such as strength and the index, while others, such as gold
 * and snow, wait for Save. The last case lets the scene's data object do the saving.
 */
#include <cmath>
#include <functional>

#include "core/events/event_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/ormund/interface/events.h"
#include "tests/modes/lunvik/lunvik_test.h"

namespace Lunvik {
namespace {

using LunvikProfileTest = LunvikDataTest;

// Asks the profile for the quantity, so that the cases need not know how weaponInventory lays out
// its entries.
int Weapon(const PlayerProfiles& profile, WeaponType type) {
    return profile.inventoryProfile.GetWeaponQuantity(type);
}

// The store is empty here, so each value comes from the defaults. The 50 gold matters further
// down, where the expected sums start from it.
TEST_F(LunvikProfileTest, AFirstStartHasTheStartingValuesAndWhatIsHeldFromTheStart) {
    const auto profile = LoadProfile();
    EXPECT_EQ(profile->Gold, 50);
    EXPECT_EQ(profile->Rank, 1000);
    EXPECT_EQ(profile->Level, 1);
    EXPECT_EQ(profile->upgradeBaseLevelProfiles.houseLevel, 1);
    EXPECT_EQ(profile->strength, 0);
    EXPECT_EQ(profile->snow, 0);
    EXPECT_EQ(profile->Cup, 0);
    EXPECT_EQ(profile->Gem, 0);
    EXPECT_TRUE(profile->LvZibbitUnlock.empty());
    EXPECT_TRUE(profile->zibbitUnlock.ids().empty());
    EXPECT_EQ(profile->inventoryProfile.weaponInventory.size(), 11u);
    EXPECT_EQ(Weapon(*profile, WeaponType::Sword), 1);
    EXPECT_EQ(Weapon(*profile, WeaponType::InfinitySlap), 1);
    EXPECT_EQ(profile->inventoryProfile.vehicleUnlocked, (std::vector{VehicleType::Tiger, VehicleType::ThunderDragon}));
    EXPECT_EQ(profile->outfitProfile.skinUnlocked, (std::vector{CharacterType::Default, CharacterType::GirlDefault}));
    EXPECT_EQ(profile->inventoryProfile.petInfoRewards.size(), 15u);
    EXPECT_EQ(profile->inventoryProfile.vehicleInfoRewards.size(), 6u);
    // The two skins held from the start have no reward entry.
    EXPECT_FALSE(profile->outfitProfile.skinInfoRewards.contains(CharacterType::Default));
    EXPECT_FALSE(profile->outfitProfile.skinInfoRewards.contains(CharacterType::GirlDefault));
    EXPECT_TRUE(log.Has("weapon inventory is empty"));
    // Reading writes nothing.
    EXPECT_TRUE(Store::All().empty());
}

TEST_F(LunvikProfileTest, GoldLoadsByTheOldRules) {
    // The cases are functions because each must write its value after the store has been emptied.
    // Gold is accepted as an integer or as a float; a float that is not finite, or a text, falls
    // back to the starting 50.
    const std::pair<std::function<void()>, float> cases[] = {
        {[] { Store::SetInt("Gold", 120); }, 120},
        {[] { Store::SetInt("Gold", 0); }, 3e9f},  // as it always has: an integer of 0 or less
        {[] { Store::SetFloat("Gold", 75.5f); }, 75.5f},
        {[] { Store::SetFloat("Gold", NAN); }, 50},
        {[] { Store::SetFloat("Gold", -INFINITY); }, 50},
        {[] { Store::SetText("Gold", "lots"); }, 50},
    };
    for (int i = 0; const auto& [store, gold] : cases) {
        // Emptied first, so that a case sees its own Gold and not one of another type left by the
        // case before.
        Store::DeleteAll();
        store();
        EXPECT_EQ(LoadProfile()->Gold, gold) << "case " << i++;
    }
}

TEST_F(LunvikProfileTest, ADamagedSaveLoadsAsSomethingPlayable) {
    // The top level is taken from the table, so the case holds when levels are added.
    const int top = tables.rawUpgradeStrengthData.TopLevel();
    // Each case pairs a function that damages the store with one that checks the loaded profile.
    // Numbers out of range are pulled to the nearest limit or replaced by a default, and lists
    // lose just their bad entries. The index text keeps 3, 7 and 8: the second 3 is a repeat, x is
    // no number, and 324 and -1 lie outside 0 to 323. Of the four bear trap places two remain,
    // since "4,5" is one number short and the third contains nan.
    const std::vector<std::pair<std::function<void()>, std::function<void(const PlayerProfiles&)>>> cases = {
        {[] { Store::SetInt("STRENGTH", 9999); }, [&](auto& p) { EXPECT_EQ(p.strength, top); }},
        {[] { Store::SetInt("STRENGTH", -4); }, [](auto& p) { EXPECT_EQ(p.strength, 0); }},
        {[] { Store::SetInt("snow", -40); }, [](auto& p) { EXPECT_EQ(p.snow, 0); }},
        {[] { Store::SetInt("Rank", 0); }, [](auto& p) { EXPECT_EQ(p.Rank, 1); }},
        {[] { Store::SetInt("LvCharacterUsing", 200); },
         [](auto& p) { EXPECT_EQ(p.CharacterUsing, CharacterType::Default); }},
        {[] { Store::SetText("LV_ZIBBIT_UNLOCK", "3,3,x,324,-1,7, 8"); },
         [](auto& p) { EXPECT_EQ(p.LvZibbitUnlock, (std::vector{3, 7, 8})); }},
        {[] { Store::SetText("w_i", "0,4"); },
         [](auto& p) {
             // The short text sets the Sword alone. The other weapons are filled in, with
             // InfinitySlap at its starting 1 and Lava at 0.
             EXPECT_EQ(p.inventoryProfile.weaponInventory.size(), 11u);  // padded
             EXPECT_EQ(Weapon(p, WeaponType::Sword), 4);
             EXPECT_EQ(Weapon(p, WeaponType::InfinitySlap), 1);
             EXPECT_EQ(Weapon(p, WeaponType::Lava), 0);
         }},
        {[] { Store::SetText("pet_use", "1,2,2,3,4,99"); },
         [](auto& p) {
             // The repeated 2 counts once, and the list ends at three pets although the text goes
             // on with 4 and 99.
             EXPECT_EQ(p.inventoryProfile.petEquip,
                       (std::vector{PetType::FlamingCorgy, PetType::NightwindDeer, PetType::UnicornPirazel}));
         }},
        {[] { Store::SetInt("vehicle_equip", 77); },
         [](auto& p) { EXPECT_EQ(p.inventoryProfile.vehicleEquip, VehicleType::None); }},
        {[] { Store::SetText("vehicle_unlocked", "1,9,x"); },
         [](auto& p) {
             // A carpet that the save holds stays; the road mode's starting carpet is not given here.
             EXPECT_EQ(p.inventoryProfile.vehicleUnlocked,
                       (std::vector{VehicleType::FlyingCarpet, VehicleType::Tiger, VehicleType::ThunderDragon}));
         }},
        {[] { Store::SetText("bear_trap_used", "1,2,3;4,5;nan,0,0;6,7,8"); },
         [](auto& p) { EXPECT_EQ(p.inventoryProfile.posBearTrapUsed.size(), 2u); }},
        {[] { Store::SetFloat("time_freeze_ai", INFINITY); },
         [](auto& p) { EXPECT_EQ(p.boosterProfile.timeFreezeAI, 0); }},
        {[] { Store::SetInt("Cup", -9); }, [](auto& p) { EXPECT_EQ(p.Cup, 0); }},
    };
    for (int i = 0; const auto& [store, check] : cases) {
        // The checks sit in functions of their own, so the trace is what tells which case failed.
        SCOPED_TRACE(::testing::Message() << "case " << i++);
        Store::DeleteAll();
        store();
        // The profile is a temporary that lives until this call returns, so a check may read it
        // but must not keep a reference to it.
        check(*LoadProfile());
    }
    // The log spans all the cases, so this shows that at least one of the bad lists was reported,
    // not which one.
    EXPECT_TRUE(log.Has("GetListInt error : parse to int failed : "));
}

TEST_F(LunvikProfileTest, WhatIsSavedComesBack) {
    const auto saved = LoadProfile();
    // Added to the starting 50, this gives the 1284 expected after loading.
    saved->ChangeGold(1234);
    saved->AddSnow(17);
    saved->SetCup(7);
    saved->Gem = 3;
    saved->Rank = 12;
    saved->avaPlayer = 1;
    ASSERT_TRUE(saved->UpgradeStrength());
    // This is number 323, the highest in the index, and 0 on the next line is the lowest. They
    // come back in the order they were added, not sorted.
    saved->SetLvZibbitUnlock(static_cast<int>(LVZibbitType::SantaMafia_Rainbow));
    saved->SetLvZibbitUnlock(0);
    // One call does three things: it adds to the inventory, marks the kind as unlocked and makes
    // it the latest. The last two are checked after loading.
    saved->AddZibbitInventory(ZibbitType::LuckyBlock_Rainbow);
    saved->boosterProfile.ChangeMagicKey(2);
    saved->boosterProfile.timeX2Gold = 12.5f;
    auto& items = saved->inventoryProfile;
    items.ChangeGunTurret(3);
    // 1.25 has an exact binary form, so its text can be compared letter for letter below.
    items.posGunTurretUsed = {{1.25f, 0, -3}};
    items.petUnlocked = {PetType::Fox};
    items.petEquip = {PetType::Fox};
    items.vehicleEquip = VehicleType::Tiger;
    items.AddWeaponInventory(WeaponType::CosmicSlap, 100);
    saved->outfitProfile.skinUnlocked.push_back(CharacterType::Kitty);
    saved->outfitProfile.skinEquip = CharacterType::Kitty;
    saved->houseProfile.SaveHouseFloor2UnlockState();
    saved->upgradeBaseLevelProfiles.houseLevel = 3;
    saved->miniEventProfile.firstCollected = 1;
    saved->ServerType = 1;
    saved->Save();

    // A second profile, built while the first still exists. It can know the values only from the
    // store.
    const auto loaded = LoadProfile();
    EXPECT_EQ(loaded->Gold, 1284);
    EXPECT_EQ(loaded->snow, 17);
    EXPECT_EQ(loaded->Cup, 7);
    EXPECT_EQ(loaded->Gem, 3);
    EXPECT_EQ(loaded->Rank, 12);
    EXPECT_EQ(loaded->avaPlayer, 1);
    EXPECT_EQ(loaded->strength, 1);
    EXPECT_EQ(loaded->LvZibbitUnlock, (std::vector{323, 0}));
    EXPECT_TRUE(loaded->IsUnlockZibbit(ZibbitType::LuckyBlock_Rainbow));
    EXPECT_EQ(loaded->latestZibbit, static_cast<int>(ZibbitType::LuckyBlock_Rainbow));
    EXPECT_EQ(loaded->boosterProfile.magicKey, 2);
    // 12.5 is exact as a float, so plain equality is enough.
    EXPECT_EQ(loaded->boosterProfile.timeX2Gold, 12.5f);
    EXPECT_EQ(loaded->inventoryProfile.gunTurret, 3);
    EXPECT_EQ(loaded->inventoryProfile.posGunTurretUsed.size(), 1u);
    EXPECT_EQ(Store::GetText("gun_turret_used"), "1.25,0,-3");  // whatever the device's number format
    EXPECT_EQ(loaded->inventoryProfile.petEquip, std::vector{PetType::Fox});
    EXPECT_EQ(loaded->inventoryProfile.vehicleEquip, VehicleType::Tiger);
    EXPECT_EQ(Weapon(*loaded, WeaponType::CosmicSlap), 100);
    EXPECT_EQ(loaded->outfitProfile.skinEquip, CharacterType::Kitty);
    EXPECT_TRUE(loaded->houseProfile.isUnlocked);
    EXPECT_EQ(Store::GetInt("House_2_Floor2Unlocked"), 1);
    EXPECT_EQ(loaded->upgradeBaseLevelProfiles.houseLevel, 3);
    EXPECT_EQ(loaded->miniEventProfile.firstCollected, 1);
    EXPECT_EQ(loaded->ServerType, 1);
}

TEST_F(LunvikProfileTest, TheHomeSlotsKeepTheirKeys) {
    const auto profile = LoadProfile();
    // SaveSlot and LoadSlot work on the store directly and change nothing in the profile, which is
    // why a const reference will do and no Save is needed before the keys are read.
    const LVHouseProfile& slots = profile->lVHouseProfile;
    slots.SaveSlot(0, LVZibbitType::TimCheese_Diamond, 250, true);
    slots.SaveSlot(1, std::nullopt, 999, false);  // an empty slot keeps no money
    EXPECT_EQ(Store::GetInt("slot_zibbit_0"), static_cast<int>(LVZibbitType::TimCheese_Diamond));
    EXPECT_EQ(Store::GetInt("slot_money_0"), 250);
    EXPECT_EQ(Store::GetInt("slot_unlock_0"), 1);
    // -1 is the stored mark of an empty slot, and LoadSlot gives the same number for a slot that
    // was never saved.
    EXPECT_EQ(Store::GetInt("slot_zibbit_1"), -1);
    EXPECT_EQ(Store::GetInt("slot_money_1"), 0);

    const auto first = slots.LoadSlot(0);
    EXPECT_EQ(first.zibbit, static_cast<int>(LVZibbitType::TimCheese_Diamond));
    EXPECT_EQ(first.money, 250);
    EXPECT_EQ(first.unlocked, true);
    // A slot saved as locked gives false, while one never saved gives no value at all. The two do
    // not compare equal, so a caller can tell them apart.
    EXPECT_EQ(slots.LoadSlot(1).unlocked, false);
    EXPECT_EQ(slots.LoadSlot(7).unlocked, std::nullopt);  // the slot keeps its own first state
    EXPECT_EQ(slots.LoadSlot(7).zibbit, -1);

    // A stored number that is no zibbit leaves the slot empty, and money is never below 0.
    Store::SetInt("slot_zibbit_2", 324);
    // 324 is one past the last valid number, so the slot loads as empty and its 40 is dropped with
    // it.
    Store::SetInt("slot_money_2", 40);
    // 5 is a valid number and stays; just the money is raised to 0.
    Store::SetInt("slot_zibbit_3", 5);
    Store::SetInt("slot_money_3", -40);
    EXPECT_EQ(slots.LoadSlot(2).zibbit, -1);
    EXPECT_EQ(slots.LoadSlot(2).money, 0);
    EXPECT_EQ(slots.LoadSlot(3).zibbit, 5);
    EXPECT_EQ(slots.LoadSlot(3).money, 0);

    // The whole save asks the running home to save its slots; without one it says so.
    profile->Save();
    // No one has set saveAllSlots yet, so Save logs the message and goes on.
    EXPECT_TRUE(log.Has("[LVHouseProfile] Skip Save because GameController or LvHouseManager is null"));
    int asked = 0;
    profile->lVHouseProfile.saveAllSlots = Callback<>{&owner, [&] { ++asked; }};
    profile->Save();
    // One Save asks once, for all the slots together.
    EXPECT_EQ(asked, 1);
}

TEST_F(LunvikProfileTest, StrengthStopsAtTheTopLevelAndIsSavedAtOnce) {
    // Strength is never loaded below 0, so -1 can only mean that no event came.
    int told = -1;
    EventManager::Instance().AddListener<StrengthEvent>(&owner, [&](const StrengthEvent& e) { told = e.strength; });
    const auto profile = LoadProfile();
    EXPECT_TRUE(profile->UpgradeStrength());
    // Read without a Save in between: the upgrade itself writes the key.
    EXPECT_EQ(Store::GetInt("STRENGTH"), 1);
    EXPECT_EQ(told, 1);
    // Addresses are compared, because StrengthRow returns the table's own row and not a copy.
    // Level 1 is the row at index 1.
    EXPECT_EQ(&profile->StrengthRow(), &tables.rawUpgradeStrengthData.rawUpgradeStrengths[1]);

    const int top = tables.rawUpgradeStrengthData.TopLevel();
    // The top is put in the store and loaded, which spares the climb through all the levels.
    Store::SetInt("STRENGTH", top);
    const auto strongest = LoadProfile();
    // The first upgrade left a 1 here. Without the reset, the last check could not show that a
    // refused upgrade raises no event.
    told = -1;
    EXPECT_TRUE(strongest->IsTopStrength());
    EXPECT_FALSE(strongest->UpgradeStrength());
    EXPECT_EQ(strongest->strength, top);
    EXPECT_EQ(told, -1);
}

TEST_F(LunvikProfileTest, TheIndexIsSavedAtOnceAndOnlyWhenItGrows) {
    const auto profile = LoadProfile();
    profile->SetLvZibbitUnlock(9);
    EXPECT_EQ(Store::GetText("LV_ZIBBIT_UNLOCK"), "9");
    // With the key gone, any further write would bring it back. The repeated 9, the 324 past the
    // end and the -1 must each leave it missing.
    Store::Delete("LV_ZIBBIT_UNLOCK");
    profile->SetLvZibbitUnlock(9);
    profile->SetLvZibbitUnlock(324);
    profile->SetLvZibbitUnlock(-1);
    EXPECT_FALSE(Store::Has("LV_ZIBBIT_UNLOCK"));
    profile->UnlockFullZibbit();
    // The full index holds 0 to 323, which makes 324 entries.
    EXPECT_EQ(profile->LvZibbitUnlock.size(), 324u);
    EXPECT_TRUE(profile->IsLvZibbitUnlocked(323));
}

TEST_F(LunvikProfileTest, CountsSaturateInsteadOfWrapping) {
    const auto profile = LoadProfile();
    const int most = std::numeric_limits<int>::max();
    profile->SetCup(most);
    // A plain sum would overflow here and could turn negative. The check asks only for a count
    // above 0, so it does not fix the exact limit.
    profile->SetCup(most);
    EXPECT_GT(profile->Cup, 0);
    profile->SetCup(-most);
    // The first subtraction has already brought the cups to 0, so this one tests the floor.
    profile->SetCup(-most);
    EXPECT_EQ(profile->Cup, 0);
    profile->AddSnow(most);
    profile->AddSnow(most);
    EXPECT_GT(profile->snow, 0);
    profile->inventoryProfile.ChangeBearTrap(most);
    profile->inventoryProfile.ChangeBearTrap(most);
    EXPECT_GT(profile->inventoryProfile.bearTrap, 0);
    // Starts from 0 shields, so the loss has nothing to take and the count stays at 0.
    profile->boosterProfile.ChangeShield(-5);
    EXPECT_EQ(profile->boosterProfile.shield, 0);
    profile->inventoryProfile.AddWeaponInventory(WeaponType::Lava, most);
    profile->inventoryProfile.AddWeaponInventory(WeaponType::Lava, most);
    EXPECT_GT(Weapon(*profile, WeaponType::Lava), 0);
}

TEST_F(LunvikProfileTest, TheModesEventsReachOnlyTheirOwnListeners) {
    std::vector<std::string> heard;
    auto& bus = EventManager::Instance();
    // Inside this namespace the plain names mean this mode's events. Those written with :: or
    // Ormund:: are separate types with similar names, and their listeners are here to show that
    // they stay silent.
    bus.AddListener<CupChangeEvent>(&owner,
                                    [&](const CupChangeEvent& e) { heard.push_back(fmt::format("cup {}", e.Cup)); });
    bus.AddListener<AddCupEvent>(&owner, [&](const AddCupEvent&) { heard.push_back("add"); });
    bus.AddListener<GoldEvent>(&owner, [&](const GoldEvent& e) { heard.push_back(fmt::format("gold {}", e.Gold)); });
    bus.AddListener<SnowEvent>(&owner, [&](const SnowEvent& e) { heard.push_back(fmt::format("snow {}", e.Snow)); });
    bus.AddListener<ShieldEvent>(&owner,
                                 [&](const ShieldEvent& e) { heard.push_back(fmt::format("shield {}", e.Shield)); });
    bus.AddListener<::ShieldEvent>(&owner, [&](const ::ShieldEvent&) { heard.push_back("road shield"); });
    bus.AddListener<::CupChangeEvent>(&owner, [&](const ::CupChangeEvent&) { heard.push_back("road cup"); });
    bus.AddListener<Ormund::GoldEvent>(&owner, [&](const Ormund::GoldEvent&) { heard.push_back("road gold"); });

    // Loaded after the listeners are added, so an event raised by loading would appear in the list
    // as well.
    const auto profile = LoadProfile();
    profile->SetCup(0);
    profile->ChangeGold(5);
    profile->ChangeGold(-15);
    profile->AddSnow(0);
    profile->boosterProfile.ChangeShield(2);
    // Changes of 0 are announced too. Events carry the new total, not the change: 50 and 5 make
    // 55, and 15 less makes 40. A change of cups raises two events, the total first.
    EXPECT_EQ(heard, (std::vector<std::string>{"cup 0", "add", "gold 55", "gold 40", "snow 0", "shield 2"}));
}

TEST_F(LunvikProfileTest, ASaveOfOneModeReadsBackInTheOther) {
    // The road mode plays first.
    {
        // The inner block ends this profile before the other mode loads, so just the saved keys
        // pass between them.
        const auto road = LoadOrmundProfile();
        road->ChangeGold(950);
        road->SetCup(40);
        road->Gem = 5;
        road->Rank = 77;
        road->avaPlayer = 1;
        road->AddZibbitInventory(ZibbitType::PipiKiwi_Golden);
        road->boosterProfile.ChangeShield(3);
        road->inventoryProfile.petUnlocked = {PetType::Boneca};
        road->inventoryProfile.ChangeSpikeTrap(2);
        road->inventoryProfile.AddWeaponInventory(WeaponType::IceSlap);
        road->outfitProfile.skinUnlocked.push_back(CharacterType::Kitty);
        road->upgradeBaseLevelProfiles.profit = 0.25f;
        road->upgradeBaseLevelProfiles.houseLevel = 4;
        road->miniEventProfile.firstCollected = 1;
        road->Save(false);
    }
    const auto here = LoadProfile();
    // The road mode's 950 on top of the starting 50.
    EXPECT_EQ(here->Gold, 1000);
    EXPECT_EQ(here->Cup, 40);
    EXPECT_EQ(here->Gem, 5);
    EXPECT_EQ(here->Rank, 77);
    EXPECT_EQ(here->avaPlayer, 1);
    EXPECT_EQ(here->zibbitInventory.ids(), std::vector{static_cast<int>(ZibbitType::PipiKiwi_Golden)});
    EXPECT_EQ(here->latestZibbit, static_cast<int>(ZibbitType::PipiKiwi_Golden));
    EXPECT_EQ(here->boosterProfile.shield, 3);
    EXPECT_EQ(here->inventoryProfile.petUnlocked, std::vector{PetType::Boneca});
    EXPECT_EQ(here->inventoryProfile.spikeTrap, 2);
    EXPECT_EQ(Weapon(*here, WeaponType::IceSlap), 1);
    // The two skins held from the start and Kitty.
    EXPECT_EQ(here->outfitProfile.skinUnlocked.size(), 3u);
    EXPECT_EQ(here->upgradeBaseLevelProfiles.profit, 0.25f);
    EXPECT_EQ(here->upgradeBaseLevelProfiles.houseLevel, 4);
    EXPECT_EQ(here->miniEventProfile.firstCollected, 1);
    // The carpet that the road mode gave is in the save, so it is owned here too.
    EXPECT_NE(std::ranges::find(here->inventoryProfile.vehicleUnlocked, VehicleType::FlyingCarpet),
              here->inventoryProfile.vehicleUnlocked.end());

    // This mode plays, and the road mode reads it back.
    here->ChangeGold(-600);
    // Adds to the 40 cups of the road mode, which makes 45. In the same way 1000 gold less 600
    // leaves 400, and two spike traps less one leave one.
    here->SetCup(5);
    here->AddZibbitInventory(ZibbitType::TimCheese);
    here->inventoryProfile.ChangeSpikeTrap(-1);
    here->inventoryProfile.vehicleEquip = VehicleType::ThunderDragon;
    here->upgradeBaseLevelProfiles.luck = 12;
    here->Save();
    // A fresh road profile, since the earlier one is gone and a loaded profile would not follow
    // later writes to the store.
    const auto road = LoadOrmundProfile();
    EXPECT_EQ(road->Gold, 400);
    EXPECT_EQ(road->Cup, 45);
    // Adding the zibbit here also unlocked it, and the road mode sees that in its own index.
    EXPECT_TRUE(road->zibbitUnlock.Contains(static_cast<int>(ZibbitType::TimCheese)));
    EXPECT_EQ(road->inventoryProfile.spikeTrap, 1);
    EXPECT_EQ(road->inventoryProfile.vehicleEquip, VehicleType::ThunderDragon);
    EXPECT_EQ(road->upgradeBaseLevelProfiles.luck, 12);
    // The vehicles held here from the start are saved as held, so the road mode owns them too.
    for (const VehicleType held : {VehicleType::FlyingCarpet, VehicleType::Tiger, VehicleType::ThunderDragon}) {
        EXPECT_NE(std::ranges::find(road->inventoryProfile.vehicleUnlocked, held),
                  road->inventoryProfile.vehicleUnlocked.end());
    }
}

TEST_F(LunvikProfileTest, OtherModesEntriesAndTheHubsSkinSurviveASave) {
    // The keys are shared, so they may hold numbers this mode does not know. Those must pass
    // through a load and a save.
    Store::SetText("b_u", "3,999,x,300");
    Store::SetText("b_i_h", "1,7155");
    const auto profile = LoadProfile();
    // Only 3 counts: 999 and 300 are kept for writing back but are no zibbit here, and x is
    // dropped.
    EXPECT_EQ(profile->zibbitUnlock.DistinctCount(), 1);
    profile->AddZibbitInventory(ZibbitType::Fluriflura);
    profile->Save();
    // The known and the foreign numbers keep their order, and the new 5 goes to the end.
    EXPECT_EQ(Store::GetText("b_u"), "3,999,300,5");  // numbers above 255 and other modes' stay
    EXPECT_EQ(Store::GetText("b_i_h"), "1,7155,5");
    EXPECT_FALSE(Store::Has("skin_equip"));                // the hub's: never created from a default
    EXPECT_EQ(Store::GetText("vehicle_unlocked"), "5,6");  // the vehicles held from the start are saved as held

    // The hub's skin changes while the profile is held; a save that did not change it here leaves it be.
    Store::SetInt("skin_equip", static_cast<int>(CharacterType::DevilClown));
    profile->Save();
    EXPECT_EQ(Store::GetInt("skin_equip"), static_cast<int>(CharacterType::DevilClown));
    // Now the skin is changed in this profile, so the next Save does write the key, over the one
    // the hub put there.
    profile->outfitProfile.skinEquip = CharacterType::Kitty;
    profile->Save();
    EXPECT_EQ(Store::GetInt("skin_equip"), static_cast<int>(CharacterType::Kitty));
}

TEST_F(LunvikProfileTest, TheDataRootSavesWhenTheSceneEnds) {
    auto& manager = NewObject("GameManager02").Add<GameManager02>();
    // Instance must already give this object, before any frame has run.
    ASSERT_EQ(GameManager02::Instance().Get(), &manager);
    manager.PlayerProfile().ChangeGold(70);
    manager.PlayerProfile().AddSnow(3);
    // Gold is changed in memory only, so the key is still missing. This proves that the values
    // found at the end were written as the object ended.
    EXPECT_FALSE(Store::Has("Gold"));
    // A number with no row gives a fallback row instead of failing.
    EXPECT_EQ(manager.GetRawLVZibbit(999).LVZibbitType, LVZibbitType::NoobiniPizzanini);
    manager.object().Destroy();  // as on the way home
    // No Save is called here. The frames let the end of the object take its course before the
    // store is read.
    RunFrames();
    // 50 and 70 make 120. Gold is saved as a float, while snow is an integer.
    EXPECT_EQ(Store::GetFloat("Gold"), 120);
    EXPECT_EQ(Store::GetInt("snow"), 3);
}

}  // namespace
}  // namespace Lunvik
