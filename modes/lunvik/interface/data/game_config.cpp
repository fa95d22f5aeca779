/*
 * Loads the mode's configuration over its built-in defaults, passes the ad intervals on and looks
 * up label colours.
 */
#include "modes/lunvik/interface/data/game_config.h"

#include "engine/platform/data.h"
#include "engine/platform/log.h"
#include "hub/tables/config_fields.h"
#include "modes/shared/houses/settings.h"
#include "services/ads/ad_manager.h"

namespace Lunvik {

using namespace ConfigFields;
using Ormund::ReadHouseModeSettings;

GameConfig GameConfig::Load(std::string_view fileName) {
    const Data file = Data::Load(fileName);
    GameConfig config;
    // The shared settings and the mode's own fields come from the same file.
    ReadHouseModeSettings(file, config);
    ReadAmount(file, "timeEventChristmas", config.timeEventChristmas);
    ReadAmount(file, "timeWaitEventChristmas", config.timeWaitEventChristmas);
    ReadAmount(file, "TimeDie", config.TimeDie);
    // Checked after reading, so the rule covers the default as well as a value from the file.
    if (config.TimeDie <= 0) file["TimeDie"].Fail("must be above 0");
    return config;
}

void GameConfig::GetRemoteConfig() {
    // Without an ad manager the intervals are not handed over and nothing retries, so call this
    // once the manager exists. The two switches below are reset regardless.
    if (const auto ads = Orl::Ads::AdManager::Instance()) {
        ads->adsConfig.interAdsIntervalTime = static_cast<float>(inter_capping);
        ads->adsConfig.interAfterRewardTime = static_cast<float>(inter_after_reward_time);
    }
    is_ios = false;
    Log::Info("<color>ios:{}</color>", is_ios);
    isHideAdsBreak = false;
}

std::string GameConfig::RarityColor(RarityType rarity) const {
    // A plain find leaves the map untouched; Cursed, which has no entry, gives an empty string.
    const auto color = colorRarityDict.find(rarity);
    return color == colorRarityDict.end() ? std::string() : color->second;
}

std::string GameConfig::VariantColor(VariantType variant) const {
    const auto color = zibbitColorRarityDict.find(variant);
    return color == zibbitColorRarityDict.end() ? std::string() : color->second;
}

}  // namespace Lunvik
