#include "modes/ormund/interface/data/game_config.h"

#include "engine/platform/data.h"
#include "engine/platform/log.h"
#include "hub/tables/config_fields.h"
#include "services/ads/ad_manager.h"

namespace Ormund {

using namespace ConfigFields;

GameConfig GameConfig::Load(std::string_view fileName) {
    const Data file = Data::Load(fileName);
    GameConfig config;
    Read(file, "isHideUI", config.isHideUI);
    Read(file, "isHideAdsBreak", config.isHideAdsBreak);
    ReadAmount(file, "inter_start_level", config.inter_start_level);
    ReadAmount(file, "inter_capping", config.inter_capping);
    ReadAmount(file, "inter_after_reward_time", config.inter_after_reward_time);
    Read(file, "is_ios", config.is_ios);
    ReadMap(file, "vehicleInfoDict", config.vehicleInfoDict, [](const Data& info) {
        const VehicleInfo read{info.Get<float>("MoveSpeed"), info.Get<float>("CameraDistance")};
        if (read.MoveSpeed <= 0 || read.CameraDistance <= 0) info.Fail("needs a speed and a distance above 0");
        return read;
    });
    ReadMap(file, "vehicleBotPostionDict", config.vehicleBotPostionDict, [](const Data& at) { return at.As<Vec3>(); });
    if (file.Has("zibbitCarryOffset")) {
        // One offset for every kind; a kind listed in zibbitPostionDict keeps its own.
        for (const ZibbitType type : EnumValues<ZibbitType>()) {
            config.zibbitPostionDict[type] = file.Get<Vec3>("zibbitCarryOffset");
        }
    }
    ReadMap(file, "zibbitPostionDict", config.zibbitPostionDict, [](const Data& at) { return at.As<Vec3>(); });
    Read(file, "playerHouseId", config.playerHouseId);
    if (config.playerHouseId < 0) file["playerHouseId"].Fail("is below 0");
    ReadAmount(file, "lockDurationSeconds", config.lockDurationSeconds);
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
    Read(file, "girlCharacters", config.girlCharacters);
    ReadAmount(file, "timeSpawnZibbitAtHouse", config.timeSpawnZibbitAtHouse);
    ReadAmount(file, "timeSpawnTrapAtBotHouse", config.timeSpawnTrapAtBotHouse);
    ReadAmount(file, "maxTrapAtBotHouse", config.maxTrapAtBotHouse);
    ReadAmount(file, "quantityBullet", config.quantityBullet);
    ReadAmount(file, "gunAttackSpeed", config.gunAttackSpeed);
    ReadAmount(file, "gunAttackRange", config.gunAttackRange);
    ReadAmount(file, "timeSpawnZibbitUpgrade", config.timeSpawnZibbitUpgrade);
    ReadAmount(file, "rateLockNormal", config.rateLockNormal);
    ReadAmount(file, "rateLockReward", config.rateLockReward);
    ReadAmount(file, "percentBotLockHouse", config.percentBotLockHouse);
    if (config.percentBotLockHouse > 100) file["percentBotLockHouse"].Fail("is above 100");
    Read(file, "nonSpawnableZibbits", config.nonSpawnableZibbits);
    Read(file, "weaponInitInventory", config.weaponInitInventory);
    ReadAmount(file, "zibbitLegendSpawnInterval", config.zibbitLegendSpawnInterval);
    ReadAmount(file, "zibbitMythicSpawnInterval", config.zibbitMythicSpawnInterval);
    ReadMap(file, "colorRarityDict", config.colorRarityDict, [](const Data& hex) { return hex.As<std::string>(); });
    ReadMap(file, "zibbitColorRarityDict", config.zibbitColorRarityDict,
            [](const Data& hex) { return hex.As<std::string>(); });
    ReadAmount(file, "spawnZibbitInterval", config.spawnZibbitInterval);
    if (config.spawnZibbitInterval <= 0) file["spawnZibbitInterval"].Fail("must be above 0");
    return config;
}

void GameConfig::GetRemoteConfig() {
    auto& ads = Orl::Ads::AdManager::Instance()->adsConfig;
    ads.interAdsIntervalTime = static_cast<float>(inter_capping);
    ads.interAfterRewardTime = static_cast<float>(inter_after_reward_time);
    isHideAdsBreak = false;
}

void GameConfig::SetAdsInterCappingNormal() const {
    Orl::Ads::AdManager::Instance()->adsConfig.interAdsIntervalTime = static_cast<float>(inter_capping);
}

void GameConfig::AddZibbitPositionBase() {
    int added = 0;
    for (const ZibbitType type : EnumValues<ZibbitType>()) added += zibbitPostionDict.try_emplace(type).second;
    Log::Info("Đã thêm {} ZibbitType còn thiếu vào zibbitPostionDict.", added);
}

}  // namespace Ormund
