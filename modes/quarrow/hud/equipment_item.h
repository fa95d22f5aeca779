#pragma once

#include "modes/quarrow/data/equipment.h"
#include "modes/quarrow/quarrow.h"
#include "modes/shared/item_bar/item_slot.h"

namespace Quarrow {

/// A coil or a slap of the equipment bar: a tap wears or takes it off, or plays a video towards it.
class EquipmentItemTemplateUI : public Component {
public:
    enum class ItemRole : std::uint8_t { Coil, Slap };

    ItemRole role = ItemRole::Slap;
    CoilType coilType = CoilType::None;
    SlapType slapType = SlapType::None;
    Ref<Shared::ItemSlot> slot;

    SlapType EffectiveSlap() const { return role == ItemRole::Slap ? slapType : SlapType::NormalSlap; }
    bool IsOwned() const;
    bool isSelected() const;
    const RawQWCashShop* Row() const;

    void SetInfo();
    void OnClick();

private:
    void OnWake() override;
    void ExecuteEquipLogic();
    void HandlePurchase();
    void OnVideoWatched();
    void ApplyGrapplingHookState(bool on);

    bool _isPurchasing = false;
};

/// The slap's name as the bar writes it: "InfinitySlap" is "Infinity Slap".
std::string SpacedName(std::string_view name);

}  // namespace Quarrow
