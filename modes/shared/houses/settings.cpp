/*
 * Passes the interstitial interval to the ad service, or does nothing when there is no ad manager
 * yet, and completes the table of carry offsets.
 */
#include "modes/shared/houses/settings.h"

#include "engine/platform/log.h"
#include "services/ads/ad_manager.h"

namespace Ormund {

void HouseModeSettings::SetAdsInterCappingNormal() const {
    if (const auto ads = Orl::Ads::AdManager::Instance()) {
        ads->adsConfig.interAdsIntervalTime = static_cast<float>(inter_capping);
    }
}

void HouseModeSettings::AddZibbitPositionBase() {
    int added = 0;
    // try_emplace keeps an offset that is already set and yields true, counted as 1, only for a
    // type it adds, so a second call adds 0.
    for (const ZibbitType type : EnumValues<ZibbitType>()) added += zibbitPostionDict.try_emplace(type).second;
    Engine::Log::Info("Đã thêm {} ZibbitType còn thiếu vào zibbitPostionDict.", added);
}

}  // namespace Ormund
