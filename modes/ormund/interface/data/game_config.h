#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "modes/ormund/interface/data/enums.h"

namespace Ormund {

/// How a vehicle is ridden.
struct VehicleInfo {
    float MoveSpeed = 0;       // metres a second
    float CameraDistance = 0;  // metres
};

/// The player's character. Beside the shared walker's settings, the speed while a zibbit is carried.
struct PlayerConfig : Shared::PlayerConfig {
    float MoveSpeedZibbit = 6;  // metres a second
};

/// The numbers that both modes of houses and rivals (this one and Lunvik) have, by the same names and with the same
/// defaults. Each mode's configuration adds its own.
struct HouseModeSettings {
    bool isHideAdsBreak = false;
    int inter_start_level = 0;
    int inter_capping = 0;            // seconds between interstitials, for the ad service
    int inter_after_reward_time = 0;  // seconds from a rewarded video to the next interstitial
    bool is_ios = false;
    std::map<VehicleType, VehicleInfo> vehicleInfoDict;
    std::map<ZibbitType, Vec3> zibbitPostionDict;  // above the carrier's carry point
    int playerHouseId = 2;
    int lockDurationSeconds = 60;
    int rateLockNormal = 1;          // the free lock lasts this many times the base
    int rateLockReward = 5;          // the video lock
    float percentBotLockHouse = 85;  // the chance, at each decision, that a rival goes home to lock
    float timeX2Gold = 180;
    float timeFreezeAI = 30;
    float timeActiveChest = 30;
    float interStartTime = 90;
    float timeFrequency = 60;
    float goldRateDefault = 1;
    float goldRateX2 = 2;
    float timeSpawnBooster = 60;
    float speedNormal = 1;
    float speedFreeze = 0.5f;
    float timeSpawnTrap = 45;
    float speedLow = 7;    // a pet near its owner, metres a second
    float speedFast = 20;  // a pet far behind
    int boosterMax = 5;
    int trapMax = 5;  // trap stands on the map at once
    int timeSpawnZibbitAtHouse = 180;
    int timeSpawnTrapAtBotHouse = 60;
    int maxTrapAtBotHouse = 4;
    int quantityBullet = 5;
    float gunAttackSpeed = 0.5f;  // seconds between shots
    float gunAttackRange = 13;    // metres
    float timeSpawnZibbitUpgrade = 300;
    std::vector<ZibbitType> nonSpawnableZibbits;
    std::vector<WeaponType> weaponInitInventory;

    /// Hands the interstitial interval to the ad service.
    void SetAdsInterCappingNormal() const;

    /// Gives every zibbit type without a carry offset a zero one.
    void AddZibbitPositionBase();
};

/// The mode's numbers. The defaults are a new configuration's; data/ormund/config.json replaces what it names.
/// Seconds are of game time.
struct GameConfig : HouseModeSettings {
    bool isHideUI = false;
    std::map<VehicleType, Vec3> vehicleBotPostionDict;  // where a rival sits on it
    std::vector<CharacterType> girlCharacters;
    int zibbitLegendSpawnInterval = 60;
    int zibbitMythicSpawnInterval = 90;
    std::map<RarityType, std::string> colorRarityDict = {
        {RarityType::Common, "#FFFFFF"}, {RarityType::Rare, "#CFE7FF"},   {RarityType::Epic, "#5E2A91"},
        {RarityType::Legend, "#FF0000"}, {RarityType::Mythic, "#FF00CC"}, {RarityType::ZibbitGod, "#FF00CC"},
        {RarityType::Secret, "#FF00CC"}, {RarityType::Cursed, "#FF00CC"}};
    std::map<VariantType, std::string> zibbitColorRarityDict = {
        {VariantType::Normal, "#FFFFFF"},  {VariantType::Golden, "#CFE7FF"},    {VariantType::Diamond, "#5E2A91"},
        {VariantType::Rainbow, "#FF0000"}, {VariantType::ZibbitGod, "#FF00CC"}, {VariantType::Secect, "#FF00CC"},
        {VariantType::Cursed, "#FF00CC"}};
    float spawnZibbitInterval = 3;

    /// The defaults, with what the file names in their place.
    static GameConfig Load(std::string_view file = "ormund/config.json");

    /// Hands the interstitial intervals to the ad service.
    void GetRemoteConfig();
};

}  // namespace Ormund
