#pragma once

#include <optional>

#include "hub/profile/shared_item.h"
#include "modes/pavrel/data/enums.h"
#include "modes/pavrel/pavrel.h"
#include "modes/shared/item_bar/item_slot.h"

namespace Pavrel {

/// One button of the HUD's row: a boost of the race, a coil or a slap, or taking the slap off. A tap equips or
/// unequips what is owned, and plays a video towards what is not.
class ItemBar : public Component {
public:
    enum class ItemRole : std::int32_t { X2Cash, X2Health, X2Speed, Coil, Slap, DeselectSlap };

    ItemRole role{};
    CoilType coilType{};
    SlapType slapType{};
    Ref<Shared::ItemSlot> slot;

    void SetInfo();
    void OnClick();
    bool IsOwned() const;

    /// Ignores taps while its own video plays.
    bool IsPurchasing() const { return _isPurchasing; }

private:
    struct VideoProgress {
        int watched;
        int needed;
    };

    void OnEnable() override;

    /// Nothing unless it stands for a coil or a slap.
    std::optional<SharedItem> item() const;

    /// `None` unless it stands for a boost.
    IapType booster() const;
    bool* boosterFlag() const;

    /// Nothing unless its row offers it for videos.
    std::optional<VideoProgress> videos() const;

    void ExecuteEquipLogic();
    void PlayVideo(const std::string& placement, Callback<> onReward);
    void OnItemVideo();
    void OnBoosterVideo();
    void UnlockAndEquip();

    bool _isPurchasing = false;
};

/// The row at the foot of the HUD.
std::vector<Ref<ItemBar>> AddItemBars(Object& hud);

}  // namespace Pavrel
