#pragma once

#include <set>

#include "services/ads/mediation_sdk.h"
#include "services/local/recent.h"

namespace Orl::Ads {

/// `Complete`: a video plays to its end unless the viewer closes it. `Skip`: it closes early by itself.
/// `Fail`: it loads but cannot be displayed. `None`: no video loads.
NAMED_ENUM(VideoEnding, std::uint8_t, Complete, Skip, Fail, None);

/// An advertising network that needs no network: every unit loads at once, and a full-screen one is the game's own
/// `Reel`. Banners and rectangles have nothing to draw. The game's is `PerRun<LocalMediation>()`.
class LocalMediation : public IMediationSdk {
public:
    VideoEnding videoEnding = VideoEnding::Complete;
    float reelSeconds = 3;  // at 0 a video ends in the next frame

    /// Of the videos that were asked to show.
    Recent<std::string> placements;

    void Initialize(const std::string& /*key*/, Callback<> onInitialized) override { onInitialized(); }
    void Load(const AdUnit& unit) override;
    bool IsReady(const AdUnit& unit) const override;
    void Show(const AdUnit& unit, const std::string& placement) override;
    void Create(const AdUnit& unit, AdSpot /*spot*/) override { Load(unit); }

    float ScreenDensity() const override { return 1; }
    void ShowMediationDebugger() override {}
    void Move(const AdUnit&, AdSpot) override {}
    void Hide(const AdUnit&) override {}
    void SetExtraParameter(const AdUnit&, const std::string&, const std::string&) override {}
    void SetBackgroundColor(const AdUnit&, Color) override {}

private:
    void Tell(AdsType kind, AdNotice notice) { Notices(kind)(notice, {}); }

    std::set<AdsType> requested;
};

}  // namespace Orl::Ads
