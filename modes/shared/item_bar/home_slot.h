#pragma once

#include "hub/profile/shared_item.h"
#include "modes/shared/item_bar/item_slot.h"

namespace Shared {

/// A coil or a slap on the HUD. A tap equips or unequips it; while it is not owned, a tap plays a video towards it.
class HomeSlot : public Component {
public:
    Ref<ItemSlot> slot;

    /// Shows the item as the profile has it, and makes the player match.
    void SetInfo();
    void OnClick();

    /// Equips or unequips it.
    virtual void OnUsing() = 0;

protected:
    void OnStart() override { Run(SetUp()); }

private:
    virtual Common::SharedItem item() const = 0;
    virtual std::string_view title() const = 0;
    virtual void UpdateEquipState() = 0;
    virtual void AfterVideo() = 0;

    void OnWake() override;
    Task SetUp();
    void UpdatePurchaseState();
    void OnAds();
    void OnVideoWatched();
};

}  // namespace Shared
