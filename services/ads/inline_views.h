#pragma once

#include "services/ads/ads_view.h"

namespace Orl::Ads {

/// The strip along an edge of the screen.
class BannerView final : public IAdsView {
public:
    using IAdsView::IAdsView;

    void Load() override;
    bool IsAdsLoaded() const override { return isLoaded; }
    void Show(Callback<> /*callback*/, const std::string& placement) override { sdk().Show(adUnit, placement); }
    void Hide() override { sdk().Hide(adUnit); }
    void UpdatePosition() override { sdk().Move(adUnit, config().bannerPosition); }

private:
    void OnNotice(AdNotice notice) override { isLoaded |= notice == AdNotice::Loaded; }

    bool isLoaded = false;
};

/// The medium rectangle. It never counts as loaded.
class MRECView final : public IAdsView {
public:
    using IAdsView::IAdsView;

    void Load() override;
    bool IsAdsLoaded() const override { return false; }
    void Show(Callback<> callback, const std::string& placement) override;
    void Hide() override;
    void UpdatePosition() override { sdk().Move(adUnit, Spot()); }

private:
    AdSpot Spot() const;
};

namespace MediationModuleExtensions {

/// The top left corner of a rectangle of that size at that anchor, all in density-independent units.
Vec2 GetPositionBannerExtra(MRECPos anchor, float width, float height, float density);

}  // namespace MediationModuleExtensions
}  // namespace Orl::Ads
