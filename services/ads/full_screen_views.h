#pragma once

#include "services/ads/ads_view.h"

namespace Orl::Ads {

enum class AsdStatus { None, Loading, Loaded, Showing };

/// The analytics events of one kind of full-screen advertisement. An empty name is not reported.
struct AdFunnel {
    std::string_view callLoad, loadDone, loadFailed;
    std::string_view callShow, passedLogic;
    std::string_view displayed, displayFailed, clicked, closed;
};

/// What the three full-screen views share: the load gate, the callback of the show, and the funnel.
class AdsCallShow : public IAdsView {
public:
    void Load() override;
    void CheckLoad() override;
    bool IsAdsLoaded() const override { return sdk().IsReady(adUnit); }
    void Show(Callback<> callback, const std::string& placement) override;

protected:
    AdsCallShow(AdManager& manager, AdUnit unit, const AdFunnel& funnel);

    void OnNotice(AdNotice notice) override;
    void ShowReporting(const AdFunnel& events, Callback<> callback, const std::string& placement);

    Callback<> onAdsClosed;      // stored before the show, used once
    std::string shownPlacement;  // of the last show

private:
    virtual bool WantsLoad() const { return true; }

    /// Just before the network is told to show.
    virtual void OnShowing() { adManager->IsShowingAds(true); }

    bool CanLoadAds();
    std::string ToStringTimeLoad() const;

    AdFunnel funnel;
    AsdStatus status = AsdStatus::None;
    Clock::LocalTime lastLoadAds;
    float timeCheckLoad;  // seconds until an unanswered load is asked for again
};

/// Shown when the application comes back. It has a cool-down of its own, and no callback.
class AOAView final : public AdsCallShow {
public:
    AOAView(AdManager& manager, AdUnit unit);
    bool IsAdsLoaded() const override { return WantsLoad() && AdsCallShow::IsAdsLoaded(); }
    void Show(Callback<> callback, const std::string& placement) override;

private:
    bool WantsLoad() const override { return config().shouldShowAppOpen; }
    void OnShowing() override { adManager->ResetLastShowOpenAds(); }
};

/// Its callback runs when it closes.
class InterstitialView final : public AdsCallShow {
public:
    InterstitialView(AdManager& manager, AdUnit unit);
    void Show(Callback<> callback, const std::string& placement) override;
    void ShowReplace(Callback<> callback, const std::string& placement) override;

private:
    bool standsInForVideo = false;  // the show under way is in place of a missing video

    bool WantsLoad() const override { return config().shouldShowInter || config().isShowInterWhenNoReward; }
    void OnNotice(AdNotice notice) override;
};

/// Its callback runs when the reward is earned.
class RewardView final : public AdsCallShow {
public:
    RewardView(AdManager& manager, AdUnit unit);

private:
    void OnNotice(AdNotice notice) override;
};

}  // namespace Orl::Ads
