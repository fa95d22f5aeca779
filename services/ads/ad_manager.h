#pragma once

#include <memory>

#include "core/singleton.h"
#include "engine/platform/clock.h"
#include "services/ads/ads_module.h"

namespace Orl::Ads {

class IMediationSdk;

/// Raised when a rewarded video was asked for and none will play: none is ready and nothing stands in for it, the last
/// one closed too short a time ago, or the one that was to play failed to show. Whoever asked hears nothing more, so
/// the game tells the player.
struct RewardedVideoRefused {
    std::string placement;
};

/// The one way to show an advertisement. It keeps the suppression flags and the cool-downs, and leaves the network to
/// its module. A request that a flag, a cool-down or a missing advertisement stops does nothing, and says nothing,
/// except that a refused video raises `RewardedVideoRefused`.
class AdManager : public SerializedSingleton<AdManager> {
public:
    static constexpr SingletonAttribute Attribute{"AdManger", true};

    Ref<IMediationSdk> sdk;
    AdsNetworkConfig adsNetworkConfig;
    AdsConfig adsConfig;  // read afresh at every use
    AdUnitIds AndroidUnitId;
    AdUnitIds IOSUnitId;

    /// Loads the kinds that play needs. Until then only app-open advertisements exist.
    void InitAdsInGame(bool hasShowBanner);
    void LoadAd(AdsType kind);
    bool IsLoaded(AdsType kind) const;

    /// For a video, `callback` runs when the reward is earned, when an interstitial that stood in for it closes, or at
    /// once while videos are suppressed. Otherwise it never runs, so nobody may wait for it.
    void Show(AdsType kind, Callback<> callback = {}, const std::string& placement = {});
    void Hide(AdsType kind);

    /// Exactly one of the two runs, once: `complete` when the reward is earned, `skip` when the request brings none
    /// (refused, failed, or closed before the end), so that whoever waits on either is let go.
    void ShowRewardedVideo(Callback<> complete, Callback<> skip, const std::string& placement);
    void ShowInterstitialAds(const std::string& placement) { Show(AdsType::Interstitial, {}, placement); }

    /// These two pass by the suppression flags; the first also by the cool-downs.
    void ShowInterNow(const std::string& placement);
    void ShowAdsOpenFirt();

    void UpdatePositionBanner(BannerPosition position);
    void UpdatePositionMREC(MRECPos position);

    /// Says which kinds are suppressed.
    void OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward);

    /// Whether that kind's cool-downs have passed.
    bool CheckTimeShowInter() const;
    bool CheckTimeShowOpen() const;

    /// Whether a video or an interstitial covers the screen.
    bool IsShowingAds() const { return isShowingAds; }

    // For the views.
    void IsShowingAds(bool showing) { isShowingAds = showing; }
    void RefuseVideo(const std::string& placement);
    /// The video closed. A reward that a network reports a moment after the close still counts.
    void OnVideoClosed();
    void ReseLastShowIntervalInterFromInter() { lastTimeShowInter = lastTimeShowOpen = Clock::LocalNow(); }
    void ReseLastShowIntervalInterFromReward() { lastTimeShowReward = lastTimeShowOpen = Clock::LocalNow(); }
    void ResetLastShowOpenAds() { lastTimeShowOpen = Clock::LocalNow(); }
    void OnAdRevenuePaidEvent(const std::string& adUnitId, AdInfo impression, AdsType kind);
    void OnAdsRevPaid(AdInfo impression, const std::string& adUnitId, AdsType kind);

private:
    void Init() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    bool MayShow(AdsType kind) const;
    Task SkipUnlessRewarded();

    static constexpr double LateRewardSeconds = 0.5;  // how long after a close a reward is still waited for

    std::unique_ptr<IAdsModule> _adsModule;
    bool isFakeBanner = false;
    bool isFakeInter = false;
    bool isFakeOpenApp = false;
    bool isFakeReward = false;
    bool isShowingAds = false;
    Callback<> pendingSkip;  // of the video asked for last, until it pays or is given up
    Clock::LocalTime lastTimeShowInter;
    Clock::LocalTime lastTimeShowReward;
    Clock::LocalTime lastTimeShowOpen;
    Clock::LocalTime lastTimeCheck;
};

/// Shows a video and calls `onReward` if it is watched to the end: `ShowRewarded("x2_cash", {this, &Offer::Grant});`
void ShowRewarded(const std::string& placement, Callback<> onReward);

/// Seconds of the wall clock; endless when the clock has been put back before `time`.
double SecondsSince(Clock::LocalTime time);

}  // namespace Orl::Ads
