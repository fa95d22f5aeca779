/*
 * Runs the load and show cycle of the app-open, interstitial and rewarded advertisements on top of
 * the mediation SDK. A load passes a gate that holds back repeated requests until an answer or a
 * time-out. A show stores the callback and the placement, and the SDK's notices later move the
 * status, settle the callback and report the funnel. The interstitial and rewarded views act on a
 * notice first and then hand it to the shared handler, which drops the callback on a failed
 * display.
 */
#include "services/ads/full_screen_views.h"

#include <cmath>

#include "services/analytics/tracking_manager.h"

namespace Orl::Ads {
namespace {

constexpr AdFunnel AppOpenFunnel{
    .callLoad = "AdsAOA_CallLoad",
    .loadDone = "AdsAOA_LoadDone",
    .loadFailed = "AdsAOA_LoadFailded",  // as the dashboards know it
    .callShow = "AdsAOA_CallShow",
    .passedLogic = "AdsAOA_PassedLogic",
    .displayed = "AdsAOA_Displayed",
    .closed = "AdsAOA_Closed",
};

constexpr AdFunnel InterstitialFunnel{
    .callLoad = "AdsInter_CallLoad",
    .loadDone = "AdsInter_LoadDone",
    .loadFailed = "AdsInter_LoadFailed",
    .callShow = "AdsInter_CallShow",
    .passedLogic = "AdsInter_PassedLogic",
    .displayed = "AdsInter_Display",
    .displayFailed = "AdsInter_DisplayFailed",
    .clicked = "AdsInter_Click",
};

constexpr AdFunnel ReplacementFunnel{
    .callShow = "AdsReward_Replace_CallShow",
    .passedLogic = "AdsReward_Replace_PassedLogic",
};

constexpr AdFunnel RewardFunnel{
    .callLoad = "AdsReward_CallLoad",
    .loadDone = "AdsReward_LoadDone",
    .loadFailed = "AdsReward_LoadFailed",
    .callShow = "AdsReward_CallShow",
    .passedLogic = "AdsReward_PassedLogic",
    .displayed = "AdsReward_Displayed",
    .displayFailed = "AdsReward_FailedToDisplay",
    .clicked = "AdsReward_Click",
};

void Report(std::string_view event, const auto&... parameters) {
    if (!event.empty()) TessarGame::Tracking::TrackingManager::TrackEvent(event, parameters...);
}

}  // namespace

// The reload interval is copied when the view is made, so a later change to the configuration does
// not reach this view.
AdsCallShow::AdsCallShow(AdManager& manager, AdUnit unit, const AdFunnel& funnel)
    : IAdsView(manager, std::move(unit)), funnel(funnel), timeCheckLoad(config().checkReloadAdsInterval) {}

// The status is reset once the interval has passed, whatever it was, so a request that the network
// never answers cannot block loading for good. With 7 seconds, a poll 5 seconds after the request
// still finds Loading and is refused; one at 8 seconds gets through.
bool AdsCallShow::CanLoadAds() {
    if (SecondsSince(lastLoadAds) >= timeCheckLoad) status = AsdStatus::None;
    return status == AsdStatus::None;
}

std::string AdsCallShow::ToStringTimeLoad() const {
    const double seconds = SecondsSince(lastLoadAds);
    // Casting an infinite or NaN interval to an integer is undefined, so it is reported as 0.
    // Otherwise the fraction is cut off: 3.9 seconds becomes 3.
    return std::to_string(std::isfinite(seconds) ? static_cast<std::int64_t>(seconds) : 0);
}

void AdsCallShow::Load() {
    if (!WantsLoad() || !CanLoadAds() || IsAdsLoaded()) return;
    // The time and the status are set before the SDK is called, so that a notice raised during the
    // call is not overwritten with Loading.
    lastLoadAds = Clock::LocalNow();
    status = AsdStatus::Loading;
    sdk().Load(adUnit);
    Report(funnel.callLoad);
}

void AdsCallShow::CheckLoad() {
    if (!IsAdsLoaded()) Load();
}

void AdsCallShow::Show(Callback<> callback, const std::string& placement) {
    ShowReporting(funnel, std::move(callback), placement);
}

void AdsCallShow::ShowReporting(const AdFunnel& events, Callback<> callback, const std::string& placement) {
    if (IsAdsLoaded()) {
        status = AsdStatus::None;
        onAdsClosed = std::move(callback);
        shownPlacement = placement;
        OnShowing();
        sdk().Show(adUnit, placement);
        Report(events.callShow, "placement", placement);
    }
    Report(events.passedLogic, "placement", placement);
}

void AdsCallShow::OnNotice(AdNotice notice) {
    switch (notice) {
        case AdNotice::Loaded:
            status = AsdStatus::Loaded;
            return Report(funnel.loadDone, "load_interval", ToStringTimeLoad());
        case AdNotice::LoadFailed:
            status = AsdStatus::None;
            return Report(funnel.loadFailed, "load_interval", ToStringTimeLoad());
        case AdNotice::Displayed: return Report(funnel.displayed);
        case AdNotice::DisplayFailed: onAdsClosed = {}; return Report(funnel.displayFailed);
        case AdNotice::Clicked: return Report(funnel.clicked);
        case AdNotice::Hidden: status = AsdStatus::None; return Report(funnel.closed);
        case AdNotice::RewardReceived:
        case AdNotice::RevenuePaid: return;
    }
}

AOAView::AOAView(AdManager& manager, AdUnit unit) : AdsCallShow(manager, std::move(unit), AppOpenFunnel) {}

void AOAView::Show(Callback<> /*callback*/, const std::string& placement) {
    if (config().shouldShowAppOpen && adManager->CheckTimeShowOpen()) AdsCallShow::Show({}, placement);
}

InterstitialView::InterstitialView(AdManager& manager, AdUnit unit)
    : AdsCallShow(manager, std::move(unit), InterstitialFunnel) {}

void InterstitialView::Show(Callback<> callback, const std::string& placement) {
    standsInForVideo = false;
    AdsCallShow::Show(std::move(callback), placement);
}

void InterstitialView::ShowReplace(Callback<> callback, const std::string& placement) {
    standsInForVideo = true;
    ShowReporting(ReplacementFunnel, std::move(callback), placement);
}

void InterstitialView::OnNotice(AdNotice notice) {
    // A stand-in that fails to show leaves the video's asker with nothing, as a failed video does.
    if (notice == AdNotice::DisplayFailed && standsInForVideo && onAdsClosed) adManager->RefuseVideo(shownPlacement);
    if (notice == AdNotice::Hidden) {
        // The callback runs before the manager restarts the interval and before it is told that
        // the show is over.
        onAdsClosed.CallOnce();
        adManager->ReseLastShowIntervalInterFromInter();
    }
    // Undoes the IsShowingAds(true) of OnShowing. A show can end by closing or by failing to
    // display, and both must clear it.
    if (notice == AdNotice::Hidden || notice == AdNotice::DisplayFailed) adManager->IsShowingAds(false);
    AdsCallShow::OnNotice(notice);
}

RewardView::RewardView(AdManager& manager, AdUnit unit) : AdsCallShow(manager, std::move(unit), RewardFunnel) {}

void RewardView::OnNotice(AdNotice notice) {
    // The callback outlasts the close: a network may report the reward after it.
    if (notice == AdNotice::RewardReceived) onAdsClosed.CallOnce();
    // This has to come before the shared handler, which empties the callback on a failed display.
    // A callback that is already used up means the reward was given, so there is nothing to
    // refuse.
    if (notice == AdNotice::DisplayFailed && onAdsClosed) adManager->RefuseVideo(shownPlacement);
    if (notice == AdNotice::Hidden) {
        adManager->ReseLastShowIntervalInterFromReward();
        adManager->OnVideoClosed();
    }
    if (notice == AdNotice::Hidden || notice == AdNotice::DisplayFailed) adManager->IsShowingAds(false);
    AdsCallShow::OnNotice(notice);
}

}  // namespace Orl::Ads
