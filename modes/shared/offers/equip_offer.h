#pragma once

#include "modes/shared/offers/map_offer.h"

namespace Shared {

/// A coil, a slap or an outfit on the map, for videos. Its last video hides it and hands the item over: owned and
/// equipped, and the HUD's slots refreshed, which makes the player match them.
class EquipOffer : public ItemOffer {
protected:
    explicit EquipOffer(Common::SharedItem item) : ItemOffer(item) { keepsRingFull = true; }

private:
    virtual void OnRewardCompleteShip();
    /// The mode's HUD shows what is equipped now.
    virtual void RefreshSlots() = 0;
    /// After every video towards it that was watched to the end, the last one included.
    virtual void AfterVideo() {}

    std::string Placement() const override { return "watch_skin_on_map" + item.name(); }
    void OnWatchVideoSuccess() override;
};

}  // namespace Shared
