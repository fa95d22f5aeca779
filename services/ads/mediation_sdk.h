#pragma once

#include <variant>

#include "services/ads/ads_config.h"

namespace Orl::Ads {

enum class AdNotice { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RewardReceived, RevenuePaid };

/// An anchor, or the top left corner in density-independent units from the screen's top left.
using AdSpot = std::variant<BannerPosition, Vec2>;

struct AdUnit {
    AdsType kind;
    std::string id;
};

/// All that the game asks of an advertising network.
class IMediationSdk : public Owner {
public:
    virtual void Initialize(const std::string& key, Callback<> onInitialized) = 0;
    virtual void ShowMediationDebugger() = 0;

    /// Pixels to the density-independent unit.
    virtual float ScreenDensity() const = 0;

    virtual void Show(const AdUnit& unit, const std::string& placement) = 0;

    // Full-screen units.
    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsReady(const AdUnit& unit) const = 0;

    // The banner and the medium rectangle.
    virtual void Create(const AdUnit& unit, AdSpot spot) = 0;
    virtual void Move(const AdUnit& unit, AdSpot spot) = 0;
    virtual void Hide(const AdUnit& unit) = 0;
    virtual void SetExtraParameter(const AdUnit& unit, const std::string& name, const std::string& value) = 0;
    virtual void SetBackgroundColor(const AdUnit& unit, Color color) = 0;

    /// What happens to the units of that kind. It is raised on the main thread.
    Signal<AdNotice, AdInfo>& Notices(AdsType kind) { return notices[kind]; }

private:
    std::map<AdsType, Signal<AdNotice, AdInfo>> notices;
};

}  // namespace Orl::Ads
