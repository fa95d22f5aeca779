/*
 * Creates, moves, shows and hides the banner and the medium rectangle through the SDK, with each
 * call for a load checking the configuration first. The rectangle goes to the network's own anchor
 * where the names match; otherwise its corner is worked out from the screen size and density.
 */
#include "services/ads/inline_views.h"

#include "engine/render/screen.h"
#include "services/analytics/tracking_manager.h"

namespace Orl::Ads {
namespace {

constexpr Vec2 RectangleSize{300, 250};

/// The network's own anchor of the same name, where it has one.
std::optional<BannerPosition> NetworkAnchor(MRECPos anchor) {
    // The two enumerations spell this anchor differently, so the lookup by name below would miss
    // it.
    if (anchor == MRECPos::CenterRigh) return BannerPosition::CenterRight;
    return EnumFromName<BannerPosition>(EnumName(anchor));
}

}  // namespace

void BannerView::Load() {
    if (!config().shouldShowBanner) return;
    sdk().Create(adUnit, config().bannerPosition);
    sdk().SetExtraParameter(adUnit, "adaptive_banner", config().isAdaptiveBanner ? "true" : "false");
    sdk().SetBackgroundColor(adUnit, config().bannerBackgroundColor);
    TessarGame::Tracking::TrackingManager::TrackEvent("AdsBanner_CallLoad");
}

void MRECView::Load() {
    if (config().shouldShowMREC && !adUnit.id.empty()) sdk().Create(adUnit, Spot());
}

void MRECView::Show(Callback<> /*callback*/, const std::string& placement) {
    if (config().shouldShowMREC) sdk().Show(adUnit, placement);
}

void MRECView::Hide() {
    if (config().shouldShowMREC) sdk().Hide(adUnit);
}

AdSpot MRECView::Spot() const {
    if (const auto anchor = NetworkAnchor(config().mrecPosition)) return *anchor;
    return MediationModuleExtensions::GetPositionBannerExtra(config().mrecPosition, RectangleSize.x, RectangleSize.y,
                                                             sdk().ScreenDensity());
}

// The far corner is the screen less the rectangle, and half of that centres it. The halfway
// anchors then shift the centred corner by a quarter of the screen. For a screen of 1200 by 2400
// pixels at density 3, that is 400 by 800 units, a 300 by 250 rectangle has far (100, 550) and
// middle (50, 275). TopCenterCenter gives (50, 75), which puts the rectangle's centre at height
// 200, a quarter of the way down.
Vec2 MediationModuleExtensions::GetPositionBannerExtra(MRECPos anchor, float width, float height, float density) {
    const Vec2 screen = Screen::Size() / density;
    const Vec2 far = screen - Vec2(width, height);
    const Vec2 middle = far / 2.0f;
    const Vec2 quarter = screen / 4.0f;
    switch (anchor) {
        case MRECPos::TopCenter: return {middle.x, 0};
        case MRECPos::BottomCenter: return {middle.x, far.y};
        case MRECPos::CenterLeft: return {0, middle.y};
        case MRECPos::CenterRigh: return {far.x, middle.y};
        case MRECPos::Centered: return middle;
        case MRECPos::TopCenterCenter: return {middle.x, middle.y - quarter.y};
        case MRECPos::BottomCenterCenter: return {middle.x, middle.y + quarter.y};
        case MRECPos::CenterCenterLeft: return {middle.x - quarter.x, middle.y};
        case MRECPos::CenterCenterRigh: return {middle.x + quarter.x, middle.y};
        case MRECPos::TopRight: return {far.x, 0};
        case MRECPos::BottomLeft: return {0, far.y};
        case MRECPos::BottomRight: return far;
        case MRECPos::TopLeft: break;
    }
    return {0, 0};
}

}  // namespace Orl::Ads
