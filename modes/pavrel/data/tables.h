#pragma once

#include <map>
#include <string>

#include "hub/tables/tables.h"
#include "modes/pavrel/data/enums.h"
#include "modes/pavrel/pavrel.h"

// The rows of data/pavrel/. `Find` gives the first row that matches, or null; rows are never sorted.
namespace Pavrel {

// Levels run from 1 without gaps. The cost of a row is the price of reaching it from the level below.

struct RawHealthData {
    int Level = 0;
    int MonneyCost = 0;
    int healthPlus = 0;  // the most health, before doubling
};

struct RawHealthDataData : RawTable<RawHealthDataData, RawHealthData, &RawHealthData::Level> {
    std::vector<RawHealthData> rawHealthDatas;
    static constexpr auto Rows = &RawHealthDataData::rawHealthDatas;
};
RawHealthDataData LoadTable(TableOf<RawHealthDataData>);

struct RawSpeedData {
    int Level = 0;
    int MonneyCost = 0;
    int SpeedPlus = 0;    // as the player reads it
    float TrueSpeed = 0;  // metres a second
};

struct RawSpeedDataData : RawTable<RawSpeedDataData, RawSpeedData, &RawSpeedData::Level> {
    std::vector<RawSpeedData> rawSpeedDatas;
    static constexpr auto Rows = &RawSpeedDataData::rawSpeedDatas;
};
RawSpeedDataData LoadTable(TableOf<RawSpeedDataData>);

/// The cost is also the base of the race reward, so the row of level 1 costs more than nothing.
struct RawMonneyBonusData {
    int Level = 0;
    int MonneyCost = 0;
    float MonneyBonus = 0;  // as the player reads it: the reward against that of level 1
};

struct RawMonneyBonusDataData : RawTable<RawMonneyBonusDataData, RawMonneyBonusData, &RawMonneyBonusData::Level> {
    std::vector<RawMonneyBonusData> rawMonneyBonusDatas;
    static constexpr auto Rows = &RawMonneyBonusDataData::rawMonneyBonusDatas;
};
RawMonneyBonusDataData LoadTable(TableOf<RawMonneyBonusDataData>);

/// The rebirth count is shared with the other modes that have one, so no rebirth here costs less than it does there.
/// Its price therefore outgrows 32 bits.
struct RawRebirthData {
    int RebirthLevel = 0;
    float Monneybonus = 0;  // shown and stored; no reward reads it
    std::int64_t MonneyCost = 0;
};

struct RawRebirthDataData : RawTable<RawRebirthDataData, RawRebirthData, &RawRebirthData::RebirthLevel> {
    std::vector<RawRebirthData> rawRebirthDatas;
    static constexpr auto Rows = &RawRebirthDataData::rawRebirthDatas;
};
RawRebirthDataData LoadTable(TableOf<RawRebirthDataData>);

/// One world, in the order of the world panel's items.
struct RawWorldData {
    Pavrel::WordType WordType{};
    int reBirthNeed = 0;  // rebirths that open it for good
    int vidCount = 0;     // rewarded videos that open it
    std::string WorldName;
    int monneyBonus = 1;  // the factor of the race reward

    static RawWorldData Read(const Data& row);
};

struct RawWorldDataData : RawTable<RawWorldDataData, RawWorldData, &RawWorldData::WordType> {
    std::vector<RawWorldData> rawWorldDatas;
    static constexpr auto Rows = &RawWorldDataData::rawWorldDatas;
};
RawWorldDataData LoadTable(TableOf<RawWorldDataData>);

/// A kind of sweeping enemy of one world.
struct RawEnemyData {
    Pavrel::WordType WordType{};
    Pavrel::EnemyType EnemyType{};
    int EnemyDamage = 0;  // health taken at a hit
    int EnenmySpeed = 0;  // metres a second
    int RateAppear = 0;   // weight among the world's enemies
    std::string Name;     // announced as it comes
    Pavrel::pz67_SoundType pz67_SoundType{};
};

struct RawEnemyDataData : RawTable<RawEnemyDataData, RawEnemyData> {
    std::vector<RawEnemyData> rawEnemyDatas;
    static constexpr auto Rows = &RawEnemyDataData::rawEnemyDatas;
};
RawEnemyDataData LoadTable(TableOf<RawEnemyDataData>);

/// The ranges from which a rival's health and speed are drawn, both ends included.
struct RawAIData {
    Pavrel::WordType WordType{};
    int AIHPMin = 0;
    int AIHPMax = 0;
    int AISpeedMin = 0;  // metres a second
    int AISpeedMax = 0;
};

struct RawAIDataData : RawTable<RawAIDataData, RawAIData, &RawAIData::WordType> {
    std::vector<RawAIData> rawAIDatas;
    static constexpr auto Rows = &RawAIDataData::rawAIDatas;
};
RawAIDataData LoadTable(TableOf<RawAIDataData>);

using RawBotName67 = CommonRawBotName;
using RawBotName67Data = CommonRawBotNameData;

/// A character that may be offered as a skin on the course.
struct PzRawOutFitSpawn {
    Common::CharacterType CharacterType{};
    bool ShouldSpawn = true;

    static PzRawOutFitSpawn Read(const Data& row);
};

struct PzRawOutFitSpawnData : RawTable<PzRawOutFitSpawnData, PzRawOutFitSpawn, &PzRawOutFitSpawn::CharacterType> {
    std::vector<PzRawOutFitSpawn> pzRawOutFitSpawns;
    static constexpr auto Rows = &PzRawOutFitSpawnData::pzRawOutFitSpawns;
};
PzRawOutFitSpawnData LoadTable(TableOf<PzRawOutFitSpawnData>);

/// The terms of a boost of the item bar.
struct RawIAPShop {
    Pavrel::IapType IapType{};
    Common::BuyType BuyType{};
    int VidCount = 0;

    static RawIAPShop Read(const Data& row);
};

struct RawIAPShopData : RawTable<RawIAPShopData, RawIAPShop, &RawIAPShop::IapType> {
    std::vector<RawIAPShop> rawIAPShops;
    static constexpr auto Rows = &RawIAPShopData::rawIAPShops;
};
RawIAPShopData LoadTable(TableOf<RawIAPShopData>);

/// The race's own ad-break bonuses.
RawInterDataData LoadAdBreaks();

/// The sky of a world.
struct SkyInfo {
    std::string mat_sky;        // a sky of data/art/skies.json
    float Indentify_light = 1;  // ambient intensity
};

struct MaterialCollection {
    std::map<WordType, SkyInfo> materials;

    /// Null for a world without a sky.
    const SkyInfo* GetSky(WordType world) const;

    static MaterialCollection Load();
};

}  // namespace Pavrel
