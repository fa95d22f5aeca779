#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/platform/data.h"
#include "hub/hub.h"
#include "hub/tables/config_fields.h"
#include "modes/shared/houses/enums.h"

// The configuration that the two house modes share.
namespace Ormund {
using Engine::Data;
using Engine::EnumValues;
using Engine::Vec3;

/// How a vehicle is ridden.
struct VehicleInfo {
    float MoveSpeed = 0;       // metres a second
    float CameraDistance = 0;  // metres
};

/// The player's character. Beside the shared walker's settings, the speed while a zibbit is carried.
struct PlayerConfig : Shared::PlayerConfig {
    float MoveSpeedZibbit = 6;  // metres a second
};

/// The numbers that both house modes have, by the same names and with the same defaults. Each mode's configuration
/// adds its own.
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

/// A colour of a label's text, as "#FF00CC".
inline std::string ReadColor(const Data& hex) {
    auto text = hex.As<std::string>();
    const bool valid = text.size() == 7 && text[0] == '#' &&
                       std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(c) != 0; });
    if (!valid) hex.Fail("is no colour like \"#FF00CC\"");
    return text;
}

/// Reads the settings that the two house modes both have, by the same names, into either's configuration. Each mode
/// then reads what is its own.
template <class Config>
void ReadHouseModeSettings(const Data& file, Config& config) {
    using namespace Common::ConfigFields;
    using Zibbit = typename decltype(config.zibbitPostionDict)::key_type;

    Read(file, "isHideAdsBreak", config.isHideAdsBreak);
    ReadAmount(file, "inter_start_level", config.inter_start_level);
    ReadAmount(file, "inter_capping", config.inter_capping);
    ReadAmount(file, "inter_after_reward_time", config.inter_after_reward_time);
    Read(file, "is_ios", config.is_ios);
    ReadMap(file, "vehicleInfoDict", config.vehicleInfoDict, [](const Data& info) {
        const decltype(config.vehicleInfoDict.begin()->second) read{info.Get<float>("MoveSpeed"),
                                                                    info.Get<float>("CameraDistance")};
        if (!(read.MoveSpeed > 0 && read.CameraDistance > 0)) info.Fail("needs a speed and a distance above 0");
        return read;
    });
    if (file.Has("zibbitCarryOffset")) {
        // One offset for every kind; a kind listed in zibbitPostionDict keeps its own.
        for (const Zibbit type : EnumValues<Zibbit>())
            config.zibbitPostionDict[type] = file.Get<Vec3>("zibbitCarryOffset");
    }
    ReadMap(file, "zibbitPostionDict", config.zibbitPostionDict, [](const Data& at) { return at.As<Vec3>(); });
    Read(file, "playerHouseId", config.playerHouseId);
    if (config.playerHouseId < 0) file["playerHouseId"].Fail("is below 0");

    ReadAmount(file, "lockDurationSeconds", config.lockDurationSeconds);
    ReadAmount(file, "rateLockNormal", config.rateLockNormal);
    ReadAmount(file, "rateLockReward", config.rateLockReward);
    ReadAmount(file, "percentBotLockHouse", config.percentBotLockHouse);
    if (config.percentBotLockHouse > 100) file["percentBotLockHouse"].Fail("is above 100");

    ReadAmount(file, "timeX2Gold", config.timeX2Gold);
    ReadAmount(file, "timeFreezeAI", config.timeFreezeAI);
    ReadAmount(file, "timeActiveChest", config.timeActiveChest);
    ReadAmount(file, "interStartTime", config.interStartTime);
    ReadAmount(file, "timeFrequency", config.timeFrequency);
    ReadAmount(file, "goldRateDefault", config.goldRateDefault);
    ReadAmount(file, "goldRateX2", config.goldRateX2);
    ReadAmount(file, "timeSpawnBooster", config.timeSpawnBooster);
    ReadAmount(file, "speedNormal", config.speedNormal);
    ReadAmount(file, "speedFreeze", config.speedFreeze);
    ReadAmount(file, "timeSpawnTrap", config.timeSpawnTrap);
    ReadAmount(file, "speedLow", config.speedLow);
    ReadAmount(file, "speedFast", config.speedFast);
    ReadAmount(file, "boosterMax", config.boosterMax);
    ReadAmount(file, "trapMax", config.trapMax);
    ReadAmount(file, "timeSpawnZibbitAtHouse", config.timeSpawnZibbitAtHouse);
    ReadAmount(file, "timeSpawnTrapAtBotHouse", config.timeSpawnTrapAtBotHouse);
    ReadAmount(file, "maxTrapAtBotHouse", config.maxTrapAtBotHouse);
    ReadAmount(file, "quantityBullet", config.quantityBullet);
    ReadAmount(file, "gunAttackSpeed", config.gunAttackSpeed);
    ReadAmount(file, "gunAttackRange", config.gunAttackRange);
    ReadAmount(file, "timeSpawnZibbitUpgrade", config.timeSpawnZibbitUpgrade);

    Read(file, "nonSpawnableZibbits", config.nonSpawnableZibbits);
    Read(file, "weaponInitInventory", config.weaponInitInventory);
    ReadMap(file, "colorRarityDict", config.colorRarityDict, ReadColor);
    ReadMap(file, "zibbitColorRarityDict", config.zibbitColorRarityDict, ReadColor);
}

}  // namespace Ormund
