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
    virtual Common::SharedItem item() const = 0;

private:
    virtual std::string_view title() const = 0;
    virtual void UpdateEquipState() = 0;

    /// After each video towards it that was watched to the end. It reports the reward as shown.
    virtual void AfterVideo();

    void OnWake() override;
    Task SetUp();
    void UpdatePurchaseState();
    void OnAds();
    void OnVideoWatched();
};

/// A slap on the HUD. One slap is worn at a time, so a change shows on every slap of the bar.
class SlapSlot : public HomeSlot {
public:
    Common::SlapType type{};

    /// Does not save.
    void OnUsing() override;

protected:
    Common::SharedItem item() const override { return {type}; }

    /// The names of the slaps that every mode shows; empty for the others.
    std::string_view title() const override;
};

}  // namespace Shared
