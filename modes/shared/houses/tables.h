#pragma once

#include <string>
#include <vector>

#include "hub/tables/tables.h"
#include "modes/shared/houses/enums.h"

// The rows of the item tables that the two house modes read. Rows are read-only once loaded.

/// A zibbit kind. The tables by type hold one row per `ZibbitType`, at the position of its number.
struct RawZibbit {
    int ID = 0;
    Ormund::ZibbitType ZibbitType{};
    Ormund::RarityType RarityType{};
    Ormund::UnlockType UnlockType{};
    int Rate = 0;     // weight of the road draw, before any luck
    int BuyCost = 0;  // gold, on the road
    int Money = 0;    // gold a second in a slot, before the gold rate
    int SellPrice = 0;
    int Cup = 0;  // on its first placing in the player's house
    Ormund::VariantType VariantType{};
    std::string Name;  // as the player reads it
    int Reward = 0;    // videos that unlock it at its showcase
};

struct RawZibbitData : Common::RawTable<RawZibbitData, RawZibbit, &RawZibbit::ZibbitType> {
    std::vector<RawZibbit> rawZibbits;
    static constexpr auto Rows = &RawZibbitData::rawZibbits;
};

/// A kind that rivals' houses are filled with, and its weight.
struct RawBotZibbit {
    int ID = 0;
    Ormund::ZibbitType ZibbitType{};
    Ormund::RarityType RarityType{};
    int Rate = 0;
    Ormund::VariantType VariantType{};
    std::string Name;
};

struct RawBotZibbitData : Common::RawTable<RawBotZibbitData, RawBotZibbit, &RawBotZibbit::ZibbitType> {
    std::vector<RawBotZibbit> rawBotZibbits;
    static constexpr auto Rows = &RawBotZibbitData::rawBotZibbits;
};

/// From `Luck` up to the next row's, the percent added to the road weight of each rarity.
struct RawZibbitRateByLuck {
    int Luck = 0;
    float CommonRate = 0;
    float RareRate = 0;
    float EpicRate = 0;
    float LegendRate = 0;
    float MythicRate = 0;

    static RawZibbitRateByLuck Read(const Engine::Data& row);
};

/// In rising order of `Luck`.
struct RawZibbitRateByLuckData : Common::RawTable<RawZibbitRateByLuckData, RawZibbitRateByLuck> {
    std::vector<RawZibbitRateByLuck> rawZibbitRateByLucks;
    static constexpr auto Rows = &RawZibbitRateByLuckData::rawZibbitRateByLucks;
};
RawZibbitRateByLuckData LoadTable(Common::TableOf<RawZibbitRateByLuckData>);

/// A pet: what it costs and what it adds while it is owned.
struct RawPet {
    Ormund::PetType PetType{};
    Ormund::RarityType RarityType{};
    Ormund::UnlockType UnlockType{};
    int Price = 0;          // videos, for `Video`
    float ProfitBonus = 0;  // percent added to the gold rate while owned
    int SpeedBonus = 0;     // percent, as shown

    static RawPet Read(const Engine::Data& row);
};

/// A vehicle, laid out as a pet. Riding speed comes from the configuration, not from `SpeedBonus`.
struct RawVehicle {
    Ormund::VehicleType VehicleType{};
    Ormund::RarityType RarityType{};
    Ormund::UnlockType UnlockType{};
    int Price = 0;
    float ProfitBonus = 0;
    int SpeedBonus = 0;

    static RawVehicle Read(const Engine::Data& row);
};

struct RawPetData : Common::RawTable<RawPetData, RawPet, &RawPet::PetType> {
    std::vector<RawPet> rawPets;
    static constexpr auto Rows = &RawPetData::rawPets;
};
struct RawVehicleData : Common::RawTable<RawVehicleData, RawVehicle, &RawVehicle::VehicleType> {
    std::vector<RawVehicle> rawVehicles;
    static constexpr auto Rows = &RawVehicleData::rawVehicles;
};
RawPetData LoadTable(Common::TableOf<RawPetData>);
RawVehicleData LoadTable(Common::TableOf<RawVehicleData>);

struct RawWeapon {
    Ormund::WeaponType WeaponType{};
    Ormund::RarityType RarityType{};
    Ormund::UnlockType UnlockType{};
    int Price = 0;  // videos, for `Video`
    float Stun = 0;
    int KnockBack = 0;

    static RawWeapon Read(const Engine::Data& row);
};

struct RawWeaponData : Common::RawTable<RawWeaponData, RawWeapon, &RawWeapon::WeaponType> {
    std::vector<RawWeapon> rawWeapons;
    static constexpr auto Rows = &RawWeaponData::rawWeapons;
};
RawWeaponData LoadTable(Common::TableOf<RawWeaponData>);

/// A skin as this mode sells it.
struct RawOutfit {
    Ormund::CharacterType CharacterType{};
    Ormund::UnlockType UnlockType{};
    int Price = 0;  // videos, for `Video`
    int Cup = 0;    // when it is obtained
    Ormund::RarityType RarityType{};
};

struct RawOutfitData : Common::RawTable<RawOutfitData, RawOutfit, &RawOutfit::CharacterType> {
    std::vector<RawOutfit> rawOutfits;
    static constexpr auto Rows = &RawOutfitData::rawOutfits;
};
RawOutfitData LoadTable(Common::TableOf<RawOutfitData>);

/// A treasure chest. `Free` opens on touch, `Video` through its ring and a video.
struct RawTreasure {
    Ormund::ChestType ChestType{};
    Ormund::RarityType RarityType{};
    Ormund::UnlockType UnlockType{};
    int DropRate = 0;  // weight
    int Gold = 0;

    static RawTreasure Read(const Engine::Data& row);
};

struct RawTreasureData : Common::RawTable<RawTreasureData, RawTreasure, &RawTreasure::ChestType> {
    std::vector<RawTreasure> rawTreasures;
    static constexpr auto Rows = &RawTreasureData::rawTreasures;
};
RawTreasureData LoadTable(Common::TableOf<RawTreasureData>);

// The weights with which rivals pick their skin, pet and vehicle.

struct RawAIOutfit {
    Ormund::CharacterType CharacterType{};
    int Rate = 0;
};

struct RawAIPet {
    Ormund::PetType PetType{};
    int Rate = 0;
};

struct RawAIVehicle {
    Ormund::VehicleType VehicleType{};
    int Rate = 0;
};

struct RawAIOutfitData : Common::RawTable<RawAIOutfitData, RawAIOutfit, &RawAIOutfit::CharacterType> {
    std::vector<RawAIOutfit> rawAIOutfits;
    static constexpr auto Rows = &RawAIOutfitData::rawAIOutfits;
};
struct RawAIPetData : Common::RawTable<RawAIPetData, RawAIPet, &RawAIPet::PetType> {
    std::vector<RawAIPet> rawAIPets;
    static constexpr auto Rows = &RawAIPetData::rawAIPets;
};
struct RawAIVehicleData : Common::RawTable<RawAIVehicleData, RawAIVehicle, &RawAIVehicle::VehicleType> {
    std::vector<RawAIVehicle> rawAIVehicles;
    static constexpr auto Rows = &RawAIVehicleData::rawAIVehicles;
};
RawAIPetData LoadTable(Common::TableOf<RawAIPetData>);
RawAIVehicleData LoadTable(Common::TableOf<RawAIVehicleData>);

/// A rival's name.
struct RawNameAiCollection {
    std::string Name;

    static RawNameAiCollection Read(const Engine::Data& row);
};

struct RawNameAiCollectionData : Common::RawTable<RawNameAiCollectionData, RawNameAiCollection> {
    std::vector<RawNameAiCollection> rawNameAiCollections;
    static constexpr auto Rows = &RawNameAiCollectionData::rawNameAiCollections;
};
RawNameAiCollectionData LoadTable(Common::TableOf<RawNameAiCollectionData>);

/// A bonus row of the ad-break panel.
struct RawRewardInter {
    int id = 0;
    Lunvik::RewardType RewardType{};
    int Award = 0;

    static RawRewardInter Read(const Engine::Data& row);
};

struct RawRewardRemove : RawRewardInter {
    static RawRewardRemove Read(const Engine::Data& row) { return {RawRewardInter::Read(row)}; }
};

struct RawRewardInterData : Common::RawTable<RawRewardInterData, RawRewardInter, &RawRewardInter::id> {
    std::vector<RawRewardInter> rawRewardInters;
    static constexpr auto Rows = &RawRewardInterData::rawRewardInters;
};
struct RawRewardRemoveData : Common::RawTable<RawRewardRemoveData, RawRewardRemove, &RawRewardRemove::id> {
    std::vector<RawRewardRemove> rawRewardRemoves;
    static constexpr auto Rows = &RawRewardRemoveData::rawRewardRemoves;
};
RawRewardInterData LoadTable(Common::TableOf<RawRewardInterData>);
RawRewardRemoveData LoadTable(Common::TableOf<RawRewardRemoveData>);

/// One requirement of a house level. The rows of a level share its gold and its bonuses.
struct RawUpgrade {
    int BaseLevel = 0;
    int RequireCash = 0;
    Ormund::ZibbitType ZibbitType{};  // to be owned, not given
    int RequireZibbitQty = 0;
    float Benefit = 0;  // percent added to the profit bonus
    int LockTime = 0;   // seconds added to a lock of the house
    int Luck = 0;
    int OfflineEarn = 0;  // minutes, as shown
};

/// Every level from 1 up, in order, each with one row or more.
struct RawUpgradeData : Common::RawTable<RawUpgradeData, RawUpgrade, &RawUpgrade::BaseLevel> {
    std::vector<RawUpgrade> rawUpgrades;
    static constexpr auto Rows = &RawUpgradeData::rawUpgrades;
};
RawUpgradeData LoadTable(Common::TableOf<RawUpgradeData>);

namespace Ormund {

/// A weight of the guaranteed legendary or mythic spawns.
struct ZibbitLegendInfo {
    Ormund::ZibbitType ZibbitType{};
    Ormund::RarityType RarityType{};
    int Rate = 0;
};

/// The legendary and mythic rows of a zibbit table, as the map's timers draw them.
struct LegendZibbitData {
    const RawZibbitData* rawZibbitData = nullptr;
    std::vector<ZibbitLegendInfo> zibbitLegendInfos;
    std::vector<ZibbitLegendInfo> zibbitMythicInfos;

    /// Rebuild the lists from the table, in its order; without a table they stay as they are.
    void ConvertLegendZibbitInfo();
    void ConvertMythicZibbitInfo();
};

/// The zibbit tables, each from the one list of creatures: the kinds and prices, the lucky server's weights, the
/// seasonal set, the second world's kinds, and what rivals' houses hold.
struct ZibbitTables {
    RawZibbitData rawZibbitData;
    RawZibbitData rawZibbitLucky;
    RawZibbitData rawZibbitCubelandData;
    RawZibbitData rawZibbitCursedData;
    RawBotZibbitData rawBotZibbitData;

    static ZibbitTables Load();
};

/// Every table of the mode, read as it is made.
struct Tables : ZibbitTables {
    RawTreasureData rawTreasureData = RawTreasureData::Load();
    RawPetData rawPetData = RawPetData::Load();
    RawWeaponData rawWeaponData = RawWeaponData::Load();
    RawAIOutfitData rawAIOutfit;
    RawAIOutfitData rawAIOCubelandutfit;
    RawAIVehicleData rawAIVehicle = RawAIVehicleData::Load();
    RawAIPetData rawAIPetData = RawAIPetData::Load();
    RawVehicleData rawVehicleData = RawVehicleData::Load();
    RawOutfitData rawOutfitData = RawOutfitData::Load();
    RawNameAiCollectionData rawNameAiData = RawNameAiCollectionData::Load();
    RawRewardInterData rawRewardInterData = RawRewardInterData::Load();
    RawRewardRemoveData rawRewardRemoveData = RawRewardRemoveData::Load();
    RawUpgradeData rawUpgradeData = RawUpgradeData::Load();
    RawZibbitRateByLuckData rawZibbitRateByLuckData = RawZibbitRateByLuckData::Load();
    LegendZibbitData legendZibbitData;

    Tables();
    Tables(const Tables&) = delete;  // the legend lists point into it
    Tables& operator=(const Tables&) = delete;
};

}  // namespace Ormund
