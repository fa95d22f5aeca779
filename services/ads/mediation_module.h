#pragma once

#include "services/ads/ads_view.h"

namespace Orl::Ads {

/// Starts the mediation network, makes a view for each kind when it is first loaded, and passes requests on to it.
class MediationModule final : public IAdsModule {
public:
    void Init(AdManager& manager, const AdUnitIds& android, const AdUnitIds& ios,
              const std::vector<std::string>& extras) override;
    void Update() override;
    void UpdateBannerPosition() override;
    void UpdateMRECPosition() override;
    bool IsLoaded(AdsType kind) const override;
    void LoadAd(AdsType kind) override;
    void ShowAds(AdsType kind, Callback<> callback, const std::string& placement) override;
    void ShowReplace(AdsType kind, Callback<> callback, const std::string& placement) override;
    void Hide(AdsType kind) override;

private:
    void OnSdkInitialized();
    IAdsView* View(AdsType kind) const;

    Ref<AdManager> adManger;
    AdUnitIds adsUnitIds;
    std::map<AdsType, std::unique_ptr<IAdsView>> adsViews;
};

}  // namespace Orl::Ads
