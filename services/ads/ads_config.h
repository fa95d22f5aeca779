#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/namespaces.h"

namespace Engine {
class Data;
}

namespace Orl::Ads {
using namespace ::Core;

NAMED_ENUM(AdsType, std::uint8_t, Banner, Interstitial, Rewarded, AppOpen, MREC);

/// There is no module for `Secondary`.
NAMED_ENUM(AdsModuleType, std::uint8_t, Mediation, Secondary);

/// Where the medium rectangle goes. The four with three words lie halfway between the middle and that edge.
NAMED_ENUM(MRECPos, int, TopCenter, BottomCenter, CenterLeft, CenterRigh, Centered, TopCenterCenter, BottomCenterCenter,
           CenterCenterLeft, CenterCenterRigh, TopLeft, TopRight, BottomLeft, BottomRight);

NAMED_ENUM(BannerPosition, int, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft,
           BottomCenter, BottomRight);

using AdUnitIds = std::map<AdsType, std::string>;

struct AdsNetworkConfig {
    AdsModuleType adsModule = AdsModuleType::Mediation;
    std::vector<std::string> extras;  // the first is the SDK key

    static AdsNetworkConfig Read(const Data& record);
};

/// Times are seconds of the wall clock.
struct AdsConfig {
    bool isTestAds = false;            // opens the SDK's debugger
    float checkLoadAdsInterval = 0;    // between load polls
    float checkReloadAdsInterval = 7;  // until an unanswered load is asked for again

    BannerPosition bannerPosition = BannerPosition::TopLeft;
    bool shouldShowBanner = false;
    bool isAdaptiveBanner = false;
    Color bannerBackgroundColor{1, 1, 1, 0};

    bool shouldShowAppOpen = false;
    float appOpenAdsInterval = 0;

    bool shouldShowMREC = false;
    MRECPos mrecPosition = MRECPos::TopCenter;

    bool shouldShowInter = false;
    float interAdsIntervalTime = 0;        // from the close of an interstitial to the next
    float interAfterRewardTime = 0;        // from the close of a video to the next interstitial
    float rewardAdsIntervalTime = 10;      // from the close of a video to the next
    bool isShowInterWhenNoReward = false;  // loads interstitials just to stand in for a missing video

    /// A field that the record lacks keeps its default.
    static AdsConfig Read(const Data& record);
};

/// One impression.
struct AdInfo {
    double revenue = 0;  // US dollars
};

struct AdsRevPaidEvent {
    AdInfo info;
    AdsType adsType = AdsType::Banner;
    std::string adUnitId;
};

}  // namespace Orl::Ads
