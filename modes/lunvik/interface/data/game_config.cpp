#include "modes/lunvik/interface/data/game_config.h"

#include "engine/platform/data.h"
#include "engine/platform/log.h"
#include "hub/tables/config_fields.h"
#include "services/ads/ad_manager.h"

namespace Lunvik {
namespace {

using namespace ConfigFields;

std::string ReadColor(const Data& hex) {
    auto text = hex.As<std::string>();
    const bool valid = text.size() == 7 && text[0] == '#' &&
                       std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(c) != 0; });
    if (!valid) hex.Fail("is no colour like \"#FF00CC\"");
    return text;
}

}  // namespace

GameConfig GameConfig::Load(std::string_view fileName) {
    const Data file = Data::Load(fileName);
    GameConfig config;
    Read(file, "isHideAdsBreak", config.isHideAdsBreak);
    ReadAmount(file, "inter_start_level", config.inter_start_level);
    ReadAmount(file, "inter_capping", config.inter_capping);
    ReadAmount(file, "inter_after_reward_time", config.inter_after_reward_time);
    Read(file, "is_ios", config.is_ios);
    ReadMap(file, "vehicleInfoDict", config.vehicleInfoDict, [](const Data& info) {
        const VehicleInfo read{info.Get<float>("MoveSpeed"), info.Get<float>("CameraDistance")};
        if (!(read.MoveSpeed > 0 && read.CameraDistance > 0)) info.Fail("needs a speed and a distance above 0");
        return read;
    });
    if (file.Has("zibbitCarryOffset")) {
        // One offset for every kind; a kind listed in zibbitPostionDict keeps its own.
        for (const ZibbitType type : EnumValues<ZibbitType>()) {
            config.zibbitPostionDict[type] = file.Get<Vec3>("zibbitCarryOffset");
        }
    }
    if (file.Has("zibbitPostionDict")) {
        for (const auto& [name, at] : file["zibbitPostionDict"].Fields()) {
            const auto type = EnumFromName<ZibbitType>(name);
            if (!type) at.Fail(fmt::format("'{}' is not a known name", name));
            config.zibbitPostionDict[*type] = at.As<Vec3>();
        }
    }
    Read(file, "playerHouseId", config.playerHouseId);
    if (config.playerHouseId < 0) file["playerHouseId"].Fail("is below 0");
    ReadAmount(file, "lockDurationSeconds", config.lockDurationSeconds);
    ReadAmount(file, "rateLockNormal", config.rateLockNormal);
    ReadAmount(file, "rateLockReward", config.rateLockReward);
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
    ReadAmount(file, "percentBotLockHouse", config.percentBotLockHouse);
    if (config.percentBotLockHouse > 100) file["percentBotLockHouse"].Fail("is above 100");
    Read(file, "nonSpawnableZibbits", config.nonSpawnableZibbits);
    Read(file, "weaponInitInventory", config.weaponInitInventory);
    ReadAmount(file, "timeEventChristmas", config.timeEventChristmas);
    ReadAmount(file, "timeWaitEventChristmas", config.timeWaitEventChristmas);
    ReadAmount(file, "TimeDie", config.TimeDie);
    if (config.TimeDie <= 0) file["TimeDie"].Fail("must be above 0");
    ReadMap(file, "colorRarityDict", config.colorRarityDict, ReadColor);
    ReadMap(file, "zibbitColorRarityDict", config.zibbitColorRarityDict, ReadColor);
    return config;
}

void GameConfig::GetRemoteConfig() {
    if (const auto ads = Orl::Ads::AdManager::Instance()) {
        ads->adsConfig.interAdsIntervalTime = static_cast<float>(inter_capping);
        ads->adsConfig.interAfterRewardTime = static_cast<float>(inter_after_reward_time);
    }
    is_ios = false;
    Log::Info("<color>ios:{}</color>", is_ios);
    isHideAdsBreak = false;
}

void GameConfig::SetAdsInterCappingNormal() const {
    if (const auto ads = Orl::Ads::AdManager::Instance()) {
        ads->adsConfig.interAdsIntervalTime = static_cast<float>(inter_capping);
    }
}

void GameConfig::AddZibbitPositionBase() {
    int added = 0;
    for (const ZibbitType type : EnumValues<ZibbitType>()) added += zibbitPostionDict.try_emplace(type).second;
    Log::Info("Đã thêm {} ZibbitType còn thiếu vào zibbitPostionDict.", added);
}

std::string GameConfig::RarityColor(RarityType rarity) const {
    const auto color = colorRarityDict.find(rarity);
    return color == colorRarityDict.end() ? std::string() : color->second;
}

std::string GameConfig::VariantColor(VariantType variant) const {
    const auto color = zibbitColorRarityDict.find(variant);
    return color == zibbitColorRarityDict.end() ? std::string() : color->second;
}

}  // namespace Lunvik
