/*
 * Puts the mode's own test of who stepped on ahead of MapOffer's entry handling, and settles each
 * watched video by reporting it, counting it and, after the last, handing the item over.
 */
#include "modes/shared/offers/pad_offer.h"

#include "hub/tracking_names.h"
#include "modes/shared/offers/item_rewards.h"

namespace Shared {

std::string PadOffer::Placement() const {
    struct Prefix {
        const char* operator()(Common::CharacterType) const { return "skin_map_"; }
        const char* operator()(Common::SlapType) const { return "slap_"; }
        const char* operator()(Common::CoilType) const { return "coil_"; }
    };
    return std::visit(Prefix{}, item.type()) + item.name();
}

void PadOffer::OnTriggerEnter(Collider& other) {
    if (IsSteppedOnByPlayer(other)) MapOffer::OnTriggerEnter(other);
}

void PadOffer::OnWatchVideoSuccess() {
    TrackItem(Common::TrackingEvent::WATCH_VIDEO, item);
    AfterVideoReported();
    // At 1 of 3 videos it stops here, and the pad stays up for the next.
    if (!CountVideoAndAnnounce(item)) return;
    UnlockAndEquip(item);
    object().SetActive(false);
    ApplyEquipped();
    ReportUnlock();
}

}  // namespace Shared
