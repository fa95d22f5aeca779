/*
 * Decides whether an advertisement may be shown and passes the request to the network module, if
 * there is one. `Show` is the usual path: `MayShow` checks flags and cool-downs, then the module
 * shows the advertisement or, for a video that is not loaded, an interstitial in its place.
 * `ShowRewardedVideo` adds a promise on top, kept in `pendingSkip`: a reward clears it, while a
 * refusal or a close without a reward calls it. The cool-downs count from times that the views
 * report back.
 */
#include "services/ads/ad_manager.h"

#include <limits>

#include "core/events/event_manager.h"
#include "services/ads/mediation_module.h"
#include "services/analytics/tracking_manager.h"

namespace Orl::Ads {

double SecondsSince(Clock::LocalTime time) {
    // A clock put back before that time says nothing of how long ago it was: a cool-down counted from it is over,
    // rather than held for as long as the clock went back.
    const double seconds = std::chrono::duration<double>(Clock::LocalNow() - time).count();
    return seconds < 0 ? std::numeric_limits<double>::infinity() : seconds;
}

void ShowRewarded(const std::string& placement, Callback<> onReward) {
    AdManager::Instance()->Show(AdsType::Rewarded, std::move(onReward), placement);
}

void AdManager::Init() {
    lastTimeCheck = Clock::LocalNow();
    // A day ago, so that no cool-down holds at launch.
    lastTimeShowInter = lastTimeShowReward = lastTimeShowOpen = lastTimeCheck - std::chrono::days(1);

    // With another module type `_adsModule` stays empty, which is why the methods below test it
    // before use.
    if (adsNetworkConfig.adsModule != AdsModuleType::Mediation) return;
    _adsModule = std::make_unique<MediationModule>();
    _adsModule->Init(*this, AndroidUnitId, IOSUnitId, adsNetworkConfig.extras);
}

void AdManager::OnUpdate() {
    if (!_adsModule || SecondsSince(lastTimeCheck) < adsConfig.checkLoadAdsInterval) return;
    _adsModule->Update();
    lastTimeCheck = Clock::LocalNow();
}

void AdManager::OnPause(bool paused) {
    if (!paused) Show(AdsType::AppOpen);
}

void AdManager::InitAdsInGame(bool hasShowBanner) {
    for (const AdsType kind : {AdsType::Banner, AdsType::Interstitial, AdsType::Rewarded}) LoadAd(kind);
    if (adsConfig.shouldShowMREC) LoadAd(AdsType::MREC);
    if (hasShowBanner) Show(AdsType::Banner);
}

void AdManager::LoadAd(AdsType kind) {
    if (_adsModule) _adsModule->LoadAd(kind);
}

bool AdManager::IsLoaded(AdsType kind) const {
    return _adsModule && _adsModule->IsLoaded(kind);
}

bool AdManager::MayShow(AdsType kind) const {
    switch (kind) {
        case AdsType::Banner: return !isFakeBanner;
        case AdsType::Interstitial: return !isFakeInter && CheckTimeShowInter();
        // `isFakeReward` is left to `Show`, because a suppressed video is paid out, whereas a
        // false here would refuse it.
        case AdsType::Rewarded: return SecondsSince(lastTimeShowReward) >= adsConfig.rewardAdsIntervalTime;
        // `OnPause` asks for this kind whenever the game resumes; `isShowingAds` keeps it from
        // opening over a video or an interstitial.
        case AdsType::AppOpen: return !isFakeOpenApp && adsConfig.shouldShowAppOpen && !isShowingAds;
        case AdsType::MREC: return true;
    }
    return false;
}

void AdManager::Show(AdsType kind, Callback<> callback, const std::string& placement) {
    const bool isVideo = kind == AdsType::Rewarded;
    if (!MayShow(kind)) return isVideo ? RefuseVideo(placement) : void();
    // Comes after the cool-down test but before the module test, so a suppressed video pays even
    // without a module.
    if (isVideo && isFakeReward) return callback();
    if (!_adsModule) return isVideo ? RefuseVideo(placement) : void();
    if (isVideo && !IsLoaded(kind)) {
        // Read before the call, since showing the interstitial may change the answer.
        const bool standsIn = IsLoaded(AdsType::Interstitial);
        _adsModule->ShowReplace(AdsType::Interstitial, std::move(callback), placement);
        if (!standsIn) RefuseVideo(placement);
    } else {
        _adsModule->ShowAds(kind, std::move(callback), placement);
    }
}

void AdManager::Hide(AdsType kind) {
    if (_adsModule) _adsModule->Hide(kind);
}

void AdManager::ShowRewardedVideo(Callback<> complete, Callback<> skip, const std::string& placement) {
    // Only one video plays at a time: whoever waited on an earlier one is let go.
    pendingSkip.CallOnce();
    // Must be stored before `Show`, which can refuse or pay before it returns and has to find the
    // skip of this request.
    pendingSkip = std::move(skip);
    Show(AdsType::Rewarded,
         {this,
          [this, complete]() mutable {
              // Cleared before `complete` runs: that callback may ask for another video, whose own
              // skip would be wiped if this came second.
              pendingSkip = {};
              complete.CallOnce();
          }},
         placement);
}

void AdManager::RefuseVideo(const std::string& placement) {
    Raise(RewardedVideoRefused{placement});
    pendingSkip.CallOnce();
}

void AdManager::OnVideoClosed() {
    // If the reward came before the close, `pendingSkip` is already empty and there is nothing to
    // wait for.
    if (pendingSkip) RunRoutine(SkipUnlessRewarded());
}

Task AdManager::SkipUnlessRewarded() {
    // Unscaled, so the wait ends even while game time stands still. A reward that arrives
    // meanwhile empties `pendingSkip`, and the call below then has nothing to run.
    co_await UnscaledSeconds(LateRewardSeconds);
    pendingSkip.CallOnce();
}

void AdManager::ShowInterNow(const std::string& placement) {
    if (_adsModule) _adsModule->ShowAds(AdsType::Interstitial, {}, placement);
}

void AdManager::ShowAdsOpenFirt() {
    if (_adsModule) _adsModule->ShowAds(AdsType::AppOpen, {}, {});
}

void AdManager::UpdatePositionBanner(BannerPosition position) {
    // The setting is stored first, so the module finds the new position in `adsConfig`, and it is
    // kept even without a module.
    adsConfig.bannerPosition = position;
    if (_adsModule) _adsModule->UpdateBannerPosition();
}

void AdManager::UpdatePositionMREC(MRECPos position) {
    adsConfig.mrecPosition = position;
    if (_adsModule) _adsModule->UpdateMRECPosition();
}

void AdManager::OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward) {
    isFakeBanner = fakeBanner;
    isFakeInter = fakeInter;
    isFakeOpenApp = fakeOpenApp;
    isFakeReward = fakeReward;
    // A banner may already be on screen, so the flag alone would not remove it; the other flags
    // act on the next request.
    if (fakeBanner) Hide(AdsType::Banner);
}

bool AdManager::CheckTimeShowInter() const {
    // Both waits must be over. With 30 seconds after a video and 60 between interstitials, a video
    // 40 seconds ago and an interstitial 50 seconds ago still give false.
    return SecondsSince(lastTimeShowReward) >= adsConfig.interAfterRewardTime &&
           SecondsSince(lastTimeShowInter) >= adsConfig.interAdsIntervalTime;
}

bool AdManager::CheckTimeShowOpen() const {
    return SecondsSince(lastTimeShowOpen) >= adsConfig.appOpenAdsInterval;
}

void AdManager::OnAdRevenuePaidEvent(const std::string& adUnitId, AdInfo impression, AdsType kind) {
    // Revenue goes two ways: as an event inside the game and as a tracking entry. Calling
    // `OnAdsRevPaid` directly raises only the event.
    OnAdsRevPaid(impression, adUnitId, kind);
    TessarGame::Tracking::TrackingManager::TrackEvent("custom_ad_impression", "value", impression.revenue, "currency",
                                                      "USD");
}

void AdManager::OnAdsRevPaid(AdInfo impression, const std::string& adUnitId, AdsType kind) {
    Raise(AdsRevPaidEvent{impression, kind, adUnitId});
}

}  // namespace Orl::Ads
