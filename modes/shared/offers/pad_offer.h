#pragma once

#include "modes/shared/offers/map_offer.h"

namespace Shared {

/// A coil, a slap or a skin on a pad that the player steps onto. Every video counts towards the item; the last one
/// unlocks and equips it, ahead of the claim, and takes the pad away.
class PadOffer : public ItemOffer {
protected:
    explicit PadOffer(Common::SharedItem item) : ItemOffer(item) {}

private:
    /// Whether that collider is the player's, standing on the pad.
    virtual bool IsSteppedOnByPlayer(Collider& other) const = 0;
    /// Makes the player wear and hold the item that has just been equipped.
    virtual void ApplyEquipped() = 0;
    /// Each video, once it has been reported and before it is counted.
    virtual void AfterVideoReported() {}
    /// Once the last video has made the item the player's.
    virtual void ReportUnlock() {}

    /// "coil_", "slap_" or "skin_map_", and the item's name.
    std::string Placement() const override;
    void OnTriggerEnter(Collider& other) override;
    void OnWatchVideoSuccess() override;
};

}  // namespace Shared
