/*
 * Builds the mode's configuration by laying a data file over the defaults, and passes the
 * interstitial timings on to the ad service. Load reads the settings shared with the other house
 * mode first, then this mode's own.
 */
#include "modes/ormund/interface/data/game_config.h"

#include "engine/platform/data.h"
#include "hub/tables/config_fields.h"
#include "services/ads/ad_manager.h"

namespace Ormund {

using namespace ConfigFields;

GameConfig GameConfig::Load(std::string_view fileName) {
    const Data file = Data::Load(fileName);
    GameConfig config;
    ReadHouseModeSettings(file, config);
    Read(file, "isHideUI", config.isHideUI);
    ReadMap(file, "vehicleBotPostionDict", config.vehicleBotPostionDict, [](const Data& at) { return at.As<Vec3>(); });
    Read(file, "girlCharacters", config.girlCharacters);
    ReadAmount(file, "zibbitLegendSpawnInterval", config.zibbitLegendSpawnInterval);
    ReadAmount(file, "zibbitMythicSpawnInterval", config.zibbitMythicSpawnInterval);
    ReadAmount(file, "spawnZibbitInterval", config.spawnZibbitInterval);
    // An interval of 0 is refused here as well as a negative one, so spawning needs a real pause.
    if (config.spawnZibbitInterval <= 0) file["spawnZibbitInterval"].Fail("must be above 0");
    return config;
}

void GameConfig::GetRemoteConfig() {
    // Taken by reference, so the assignments change the ad manager's own settings.
    auto& ads = Orl::Ads::AdManager::Instance()->adsConfig;
    ads.interAdsIntervalTime = static_cast<float>(inter_capping);
    ads.interAfterRewardTime = static_cast<float>(inter_after_reward_time);
    // Replaces whatever Load read for this switch.
    isHideAdsBreak = false;
}

}  // namespace Ormund
