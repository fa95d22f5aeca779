#pragma once

#include "services/ads/ads_config.h"

namespace Orl::Ads {

class AdManager;

/// The manager's way to one advertising network. Only `LoadAd` does anything for a kind that was never loaded.
class IAdsModule : public Owner {
public:
    virtual void Init(AdManager& manager, const AdUnitIds& android, const AdUnitIds& ios,
                      const std::vector<std::string>& extras) = 0;

    /// The load poll.
    virtual void Update() = 0;
    virtual void UpdateBannerPosition() = 0;
    virtual void UpdateMRECPosition() = 0;
    virtual bool IsLoaded(AdsType kind) const = 0;
    virtual void LoadAd(AdsType kind) = 0;
    virtual void ShowAds(AdsType kind, Callback<> callback, const std::string& placement) = 0;

    /// Shows that kind in place of a missing video.
    virtual void ShowReplace(AdsType kind, Callback<> callback, const std::string& placement) = 0;
    virtual void Hide(AdsType kind) = 0;
};

}  // namespace Orl::Ads
