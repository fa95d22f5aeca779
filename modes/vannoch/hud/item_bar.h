#pragma once

#include "hub/profile/shared_item.h"
#include "modes/shared/item_bar/item_slot.h"
#include "modes/vannoch/data/enums.h"

namespace Vannoch {

/// One thing on the HUD that can be switched on. A tap equips or unequips it, or plays a video towards it.
class Vh_ItemBar : public Component {
public:
    /// `X2Carry` has no booster behind it.
    enum class ItemRole : std::int32_t { X2Cash, X2Carry, X2Speed, Coil, Slap, DeselectSlap };

    ItemRole role{};
    CoilType coilType{};
    SlapType slapType{};
    Ref<Shared::ItemSlot> slot;

    void SetInfo();
    void OnClick();

private:
    struct VideoProgress {
        int watched;
        int needed;
    };

    void OnEnable() override;

    /// Nothing unless it stands for a coil or a slap.
    std::optional<SharedItem> item() const;

    /// `None` unless it stands for a booster.
    IapType booster() const;

    bool IsOwned() const;

    /// Nothing unless its row offers it for videos.
    std::optional<VideoProgress> videos() const;

    void ExecuteEquipLogic();
    void OnItemVideo();
    void OnBoosterVideo();
    void UnlockAndEquip();
};

}  // namespace Vannoch
