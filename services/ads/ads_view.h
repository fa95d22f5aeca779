#pragma once

#include "services/ads/ad_manager.h"
#include "services/ads/mediation_sdk.h"

namespace Orl::Ads {

/// One unit of the network: it loads, shows and hides it, and reports what the unit earns.
class IAdsView : public Owner {
public:
    IAdsView(AdManager& manager, AdUnit unit);

    virtual void Load() = 0;

    /// For the poll: loads again when it holds nothing.
    virtual void CheckLoad() {}
    virtual bool IsAdsLoaded() const = 0;
    virtual void Show(Callback<> callback, const std::string& placement) = 0;
    virtual void ShowReplace(Callback<> /*callback*/, const std::string& /*placement*/) {}
    virtual void Hide() {}

    /// Moves it to where the configuration now says.
    virtual void UpdatePosition() {}

protected:
    IMediationSdk& sdk() const { return *adManager->sdk; }
    const AdsConfig& config() const { return adManager->adsConfig; }

    Ref<AdManager> adManager;
    AdUnit adUnit;

private:
    virtual void OnNotice(AdNotice /*notice*/) {}
};

}  // namespace Orl::Ads
