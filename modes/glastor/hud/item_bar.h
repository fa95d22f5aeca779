#pragma once

#include "hub/profile/shared_item.h"
#include "modes/glastor/glastor.h"
#include "modes/shared/item_bar/item_button.h"

namespace Glastor {

/// Whether the player owns the coil or slap. One whose row is of none of the three buy kinds is held from the start:
/// the first time it is asked about, it becomes the player's and the shared profile is saved.
bool OwnsItem(const SharedItem& item);

/// One button of the HUD's item row: a coil, a slap, the hook, or back to the plain slap. A tap equips or takes off
/// an owned item, or plays a video towards one earned so. Equipping goes through the hub's equipment, which holds
/// three coils at the most; the last video makes an item the player's without putting it on.
class Glas_ItemBar : public Shared::ItemButton {
public:
    enum class ItemRole : std::int32_t { Coil, Slap, Hook, DeselectSlap };

    ItemRole role{};

    void SetInfo() override;

private:
    void OnEnable() override;
    Kind kind() const override;
    bool IsHeldFromStart(const SharedItem& item) const override { return OwnsItem(item); }
    void Equip() override;
    void WatchVideo() override;
    void ApplyCoils() override;
    void RefreshRow() override { SetInfo(); }  // the others hear the change of equipment
    void PlayClick() override;
    std::string ModeName() const override;
};

}  // namespace Glastor
