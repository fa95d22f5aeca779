#pragma once

#include "core/core.h"
#include "services/ads/ads_config.h"

struct AdRevenue {
    std::string platform;
    std::string currency;
    double revenue = 0;
};

/// All that the game asks of an attribution service.
class IAttributionService : public Core::Owner {
public:
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

/// Tells the attribution service what each impression earned.
class MMPTrackingManager : public Core::Singleton<MMPTrackingManager> {
public:
    static constexpr Core::SingletonAttribute Attribute{"MMPTrackingManager", true};

    Core::Ref<IAttributionService> service;

private:
    void OnStart() override { Core::ListenAlways(this, &MMPTrackingManager::OnRevenue); }

    void OnRevenue(const Orl::Ads::AdsRevPaidEvent& event) {
        service->TrackAdRevenue({.platform = "local_mediation", .currency = "USD", .revenue = event.info.revenue});
    }
};
