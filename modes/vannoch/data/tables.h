#pragma once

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
struct VhRawZibbitData {
    std::vector<VhRawZibbit> vhRawZibbits;

    static VhRawZibbitData Load();
};

// A level's cost is the price of reaching it.

struct VhRawCarryData {
    int Level = 0;
    double MonneyCost = 0;
    int CarryAmount = 0;
};

struct VhRawCarryDataData {
    std::vector<VhRawCarryData> vhRawCarryDatas;

    static VhRawCarryDataData Load();
    const VhRawCarryData* Find(int level) const { return FindRow(vhRawCarryDatas, &VhRawCarryData::Level, level); }
};

struct VhRawSpeedData {
    int Level = 0;
    double MonneyCost = 0;
    int SpeedPlus = 0;    // as the player reads it
    float TrueSpeed = 0;  // metres a second
};

struct VhRawSpeedDataData {
    std::vector<VhRawSpeedData> vhRawSpeedDatas;

    static VhRawSpeedDataData Load();
    const VhRawSpeedData* Find(int level) const { return FindRow(vhRawSpeedDatas, &VhRawSpeedData::Level, level); }
};

struct VhRawMonneyBonusData {
    int Level = 0;
    double MonneyCost = 0;
    float MonneyBonus = 1;  // whole, since slots drop the fraction of their multiplier
};

struct VhRawMonneyBonusDataData {
    std::vector<VhRawMonneyBonusData> vhRawMonneyBonusDatas;

    static VhRawMonneyBonusDataData Load();
    const VhRawMonneyBonusData* Find(int level) const {
        return FindRow(vhRawMonneyBonusDatas, &VhRawMonneyBonusData::Level, level);
    }
};

struct VhRawRebirthData {
    int RebirthLevel = 0;
    float Monneybonus = 0;
    double MonneyCost = 0;
};

struct VhRawRebirthDataData {
    std::vector<VhRawRebirthData> vhRawRebirthDatas;

    static VhRawRebirthDataData Load();
    const VhRawRebirthData* Find(int level) const {
        return FindRow(vhRawRebirthDatas, &VhRawRebirthData::RebirthLevel, level);
    }
};

/// A kind of wave.
struct VhRawEnemyData {
    Vannoch::EnemyType EnemyType{};
    int EnemyDamage = 0;
    int EnenmySpeed = 0;  // metres a second
    int RateAppear = 0;   // draw weight
    std::string Name;

    static VhRawEnemyData Read(const Data& row);
};

struct VhRawEnemyDataData {
    std::vector<VhRawEnemyData> vhRawEnemyDatas;

    static VhRawEnemyDataData Load();
};

/// A booster.
struct VhRawIAPShop {
    Vannoch::IapType IapType{};
    std::string Name;
    Common::BuyType BuyType{};
    int VidCount = 0;

    static VhRawIAPShop Read(const Data& row);
    bool operator==(const VhRawIAPShop&) const = default;
};

struct VhRawIAPShopData {
    std::vector<VhRawIAPShop> vhRawIAPShops;

    static VhRawIAPShopData Load();
    const VhRawIAPShop* Find(IapType type) const { return FindRow(vhRawIAPShops, &VhRawIAPShop::IapType, type); }
};

struct RawZibBitHolder {
    int id = 0;
    int videoNeeded = 0;
};

/// One row for each slot of the house, in the order in which they open.
struct RawZibBitHolderData {
    std::vector<RawZibBitHolder> rawZibBitHolders;

    static RawZibBitHolderData Load();
};

/// The gate of a pit.
struct RawHidingSpot {
    int id = 0;
    int VidCount = 0;
    Common::BuyType BuyType{};

    static RawHidingSpot Read(const Data& row);
};

struct RawHidingSpotData {
    std::vector<RawHidingSpot> rawHidingSpots;

    static RawHidingSpotData Load();
    const RawHidingSpot* Find(int id) const { return FindRow(rawHidingSpots, &RawHidingSpot::id, id); }
};

struct RawOutFitSpawn {
    Common::CharacterType CharacterType{};
    bool ShouldSpawn = true;

    static RawOutFitSpawn Read(const Data& row) { return {row.As<Common::CharacterType>()}; }
};

/// The outfits offered on the map, in the order of offer.
struct RawOutFitSpawnData {
    std::vector<RawOutFitSpawn> rawOutFitSpawns;

    static RawOutFitSpawnData Load();
};

/// The colours of a zibbit's label, as markup takes them.
struct Vh_GameConfig {
    std::map<RarityType, std::string> colorRarityDict;
    std::map<VariantType, std::string> zibbitColorRarityDict;

    static Vh_GameConfig Load();
};

}  // namespace Vannoch
