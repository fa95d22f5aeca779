/*
 * Builds the advertising settings from data records, looking each field up by its key. The general
 * settings fall back on the defaults declared in the header, whereas the network's record is read
 * with no fallback given.
 */
#include "services/ads/ads_config.h"

#include "engine/platform/data.h"

namespace Orl::Ads {

AdsNetworkConfig AdsNetworkConfig::Read(const Data& record) {
    return {record.Get<AdsModuleType>("adsModule"), record.Get<std::vector<std::string>>("extras")};
}

AdsConfig AdsConfig::Read(const Data& record) {
    AdsConfig config;
    // The field's present value is handed over as the fallback, so the defaults are written in the
    // header alone: a record without checkReloadAdsInterval leaves it at 7.
    const auto read = [&](std::string_view name, auto& field) { field = record.Get(name, field); };
    read("isTestAds", config.isTestAds);
    read("checkLoadAdsInterval", config.checkLoadAdsInterval);
    read("checkReloadAdsInterval", config.checkReloadAdsInterval);
    read("bannerPosition", config.bannerPosition);
    read("shouldShowBanner", config.shouldShowBanner);
    read("isAdaptiveBanner", config.isAdaptiveBanner);
    read("bannerBackgroundColor", config.bannerBackgroundColor);
    read("shouldShowAppOpen", config.shouldShowAppOpen);
    read("appOpenAdsInterval", config.appOpenAdsInterval);
    read("shouldShowMREC", config.shouldShowMREC);
    read("mrecPosition", config.mrecPosition);
    read("shouldShowInter", config.shouldShowInter);
    read("interAdsIntervalTime", config.interAdsIntervalTime);
    read("interAfterRewardTime", config.interAfterRewardTime);
    read("rewardAdsIntervalTime", config.rewardAdsIntervalTime);
    read("isShowInterWhenNoReward", config.isShowInterWhenNoReward);
    return config;
}

}  // namespace Orl::Ads
