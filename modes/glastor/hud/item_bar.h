#pragma once

#include "hub/profile/shared_item.h"
#include "modes/glastor/glastor.h"
#include "modes/shared/item_bar/item_slot.h"

namespace Glastor {

/// Whether the player owns the coil or slap. One whose row is of none of the three buy kinds is held from the start:
/// the first time it is asked about, it becomes the player's and the shared profile is saved.
bool OwnsItem(const SharedItem& item);

/// One button of the HUD's item row: a coil, a slap, the hook, or back to the plain slap. A tap equips or takes off
/// an owned item, or plays a video towards one earned so.
class Glas_ItemBar : public Component {
public:
    enum class ItemRole : std::int32_t { Coil, Slap, Hook, DeselectSlap };

    ItemRole role{};
    CoilType coilType{};
    SlapType slapType{};
    Ref<Shared::ItemSlot> slot;

    void SetInfo();
    void OnClick();
    bool IsOwned() const;

private:
    void OnEnable() override;
    void Equip();
    void PlayVideo();

    bool _isPurchasing = false;
};

}  // namespace Glastor
