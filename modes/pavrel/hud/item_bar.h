#pragma once

#include "modes/pavrel/data/enums.h"
#include "modes/pavrel/pavrel.h"
#include "modes/shared/item_bar/item_button.h"

namespace Pavrel {

/// One button of the HUD's row: a boost of the race, a coil or a slap, or taking the slap off. A tap equips or
/// unequips what is owned, and plays a video towards what is not.
class ItemBar : public Shared::ItemButton {
public:
    enum class ItemRole : std::int32_t { X2Cash, X2Health, X2Speed, Coil, Slap, DeselectSlap };

    ItemRole role{};

private:
    Kind kind() const override;

    /// `None` unless it stands for a boost.
    IapType booster() const;
    bool* boosterFlag() const;

    void ShowBoost() override;
    bool IsBoostHeld() const override { return *boosterFlag(); }
    std::optional<VideoProgress> BoostVideos() const override;
    std::string BoostPlacement() const override;
    void OnBoostVideo() override;

    bool IsHeldFromStart(const SharedItem& item) const override;
    void ApplyCoils() override;
    void RefreshRow() override;
    void PlayClick() override;
    std::string ModeName() const override;
    void OnItemUnlocked(const SharedItem& item) override;
};

/// The row at the foot of the HUD.
std::vector<Ref<ItemBar>> AddItemBars(Object& hud);

}  // namespace Pavrel
