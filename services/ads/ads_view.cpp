/*
 * Subscribes each view to the notices of its kind; a paid impression goes to the manager before
 * the view's own handler runs.
 */
#include "services/ads/ads_view.h"

namespace Orl::Ads {

IAdsView::IAdsView(AdManager& manager, AdUnit unit) : adManager(manager), adUnit(std::move(unit)) {
    sdk().Notices(adUnit.kind).Add(this, [this](AdNotice notice, AdInfo impression) {
        if (notice == AdNotice::RevenuePaid) adManager->OnAdRevenuePaidEvent(adUnit.id, impression, adUnit.kind);
        OnNotice(notice);
    });
}

}  // namespace Orl::Ads
