#pragma once

#include <map>

#include "hub/tables/tables.h"
#include "modes/vannoch/data/enums.h"

namespace Vannoch {

// The rows of data/vannoch/. `Find` gives the first row that matches, or null.

struct VhRawZibbit {
    int ID = 0;
    Vannoch::ZibbitType ZibbitType{};
    Vannoch::RarityType RarityType{};
    int Rate = 0;  // spawn weight within its rarity
    int SellPrice = 0;
    int Money = 0;  // a second, in a slot
    Vannoch::VariantType VariantType{};
    std::string Name;
    int AliveTime = 0;      // seconds in the wild
    bool takeData = false;  // it spawns and is in the collection
};

/// Row 0 is `None`; then every creature in every variant.
struct VhRawZibbitData : RawTable<VhRawZibbitData, VhRawZibbit> {
    std::vector<VhRawZibbit> vhRawZibbits;
    static constexpr auto Rows = &VhRawZibbitData::vhRawZibbits;
};
VhRawZibbitData LoadTable(TableOf<VhRawZibbitData>);

// A level's cost is the price of reaching it.

struct VhRawCarryData {
    int Level = 0;
    double MonneyCost = 0;
    int CarryAmount = 0;
};

struct VhRawCarryDataData : RawTable<VhRawCarryDataData, VhRawCarryData, &VhRawCarryData::Level> {
    std::vector<VhRawCarryData> vhRawCarryDatas;
    static constexpr auto Rows = &VhRawCarryDataData::vhRawCarryDatas;
};
VhRawCarryDataData LoadTable(TableOf<VhRawCarryDataData>);

struct VhRawSpeedData {
    int Level = 0;
    double MonneyCost = 0;
    int SpeedPlus = 0;    // as the player reads it
    float TrueSpeed = 0;  // metres a second
};

struct VhRawSpeedDataData : RawTable<VhRawSpeedDataData, VhRawSpeedData, &VhRawSpeedData::Level> {
    std::vector<VhRawSpeedData> vhRawSpeedDatas;
    static constexpr auto Rows = &VhRawSpeedDataData::vhRawSpeedDatas;
};
VhRawSpeedDataData LoadTable(TableOf<VhRawSpeedDataData>);

struct VhRawMonneyBonusData {
    int Level = 0;
    double MonneyCost = 0;
    float MonneyBonus = 1;  // whole, since slots drop the fraction of their multiplier
};

struct VhRawMonneyBonusDataData
    : RawTable<VhRawMonneyBonusDataData, VhRawMonneyBonusData, &VhRawMonneyBonusData::Level> {
    std::vector<VhRawMonneyBonusData> vhRawMonneyBonusDatas;
    static constexpr auto Rows = &VhRawMonneyBonusDataData::vhRawMonneyBonusDatas;
};
VhRawMonneyBonusDataData LoadTable(TableOf<VhRawMonneyBonusDataData>);

struct VhRawRebirthData {
    int RebirthLevel = 0;
    float Monneybonus = 0;
    double MonneyCost = 0;
};

struct VhRawRebirthDataData : RawTable<VhRawRebirthDataData, VhRawRebirthData, &VhRawRebirthData::RebirthLevel> {
    std::vector<VhRawRebirthData> vhRawRebirthDatas;
    static constexpr auto Rows = &VhRawRebirthDataData::vhRawRebirthDatas;
};
VhRawRebirthDataData LoadTable(TableOf<VhRawRebirthDataData>);

/// A kind of wave.
struct VhRawEnemyData {
    Vannoch::EnemyType EnemyType{};
    int EnemyDamage = 0;
    int EnenmySpeed = 0;  // metres a second
    int RateAppear = 0;   // draw weight
    std::string Name;

    static VhRawEnemyData Read(const Data& row);
};

struct VhRawEnemyDataData : RawTable<VhRawEnemyDataData, VhRawEnemyData> {
    std::vector<VhRawEnemyData> vhRawEnemyDatas;
    static constexpr auto Rows = &VhRawEnemyDataData::vhRawEnemyDatas;
};
VhRawEnemyDataData LoadTable(TableOf<VhRawEnemyDataData>);

/// A booster.
struct VhRawIAPShop {
    Vannoch::IapType IapType{};
    std::string Name;
    Common::BuyType BuyType{};
    int VidCount = 0;

    static VhRawIAPShop Read(const Data& row);
    bool operator==(const VhRawIAPShop&) const = default;
};

struct VhRawIAPShopData : RawTable<VhRawIAPShopData, VhRawIAPShop, &VhRawIAPShop::IapType> {
    std::vector<VhRawIAPShop> vhRawIAPShops;
    static constexpr auto Rows = &VhRawIAPShopData::vhRawIAPShops;
};
VhRawIAPShopData LoadTable(TableOf<VhRawIAPShopData>);

struct RawZibBitHolder {
    int id = 0;
    int videoNeeded = 0;
};

/// One row for each slot of the house, in the order in which they open.
struct RawZibBitHolderData : RawTable<RawZibBitHolderData, RawZibBitHolder> {
    std::vector<RawZibBitHolder> rawZibBitHolders;
    static constexpr auto Rows = &RawZibBitHolderData::rawZibBitHolders;
};
RawZibBitHolderData LoadTable(TableOf<RawZibBitHolderData>);

/// The gate of a pit.
struct RawHidingSpot {
    int id = 0;
    int VidCount = 0;
    Common::BuyType BuyType{};

    static RawHidingSpot Read(const Data& row);
};

struct RawHidingSpotData : RawTable<RawHidingSpotData, RawHidingSpot, &RawHidingSpot::id> {
    std::vector<RawHidingSpot> rawHidingSpots;
    static constexpr auto Rows = &RawHidingSpotData::rawHidingSpots;
};
RawHidingSpotData LoadTable(TableOf<RawHidingSpotData>);

struct RawOutFitSpawn {
    Common::CharacterType CharacterType{};
    bool ShouldSpawn = true;

    static RawOutFitSpawn Read(const Data& row) { return {row.As<Common::CharacterType>()}; }
};

/// The outfits offered on the map, in the order of offer.
struct RawOutFitSpawnData : RawTable<RawOutFitSpawnData, RawOutFitSpawn> {
    std::vector<RawOutFitSpawn> rawOutFitSpawns;
    static constexpr auto Rows = &RawOutFitSpawnData::rawOutFitSpawns;
};
RawOutFitSpawnData LoadTable(TableOf<RawOutFitSpawnData>);

/// The colours of a zibbit's label, as markup takes them.
struct Vh_GameConfig {
    std::map<RarityType, std::string> colorRarityDict;
    std::map<VariantType, std::string> zibbitColorRarityDict;

    static Vh_GameConfig Load();
};

}  // namespace Vannoch
