#pragma once

#include "modes/shared/item_bar/item_button.h"
#include "modes/vannoch/data/enums.h"

namespace Vannoch {

/// One thing on the HUD that can be switched on. A tap equips or unequips it, or plays a video towards it.
class Vh_ItemBar : public Shared::ItemButton {
public:
    /// `X2Carry` has no booster behind it.
    enum class ItemRole : std::int32_t { X2Cash, X2Carry, X2Speed, Coil, Slap, DeselectSlap };

    ItemRole role{};

private:
    Kind kind() const override;

    /// `None` unless it stands for a booster.
    IapType booster() const;

    void ShowBoost() override;
    bool IsBoostHeld() const override;
    std::optional<VideoProgress> BoostVideos() const override;
    std::string BoostPlacement() const override;
    void OnBoostVideo() override;

    void ApplyCoils() override;
    void RefreshRow() override;
    void PlayClick() override;
    std::string ModeName() const override;
    void OnItemVideoWatched(const SharedItem&) override;
};

}  // namespace Vannoch
