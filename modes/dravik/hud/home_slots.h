#pragma once

#include "hub/profile/shared_item.h"
#include "hub/tables/weapon_type.h"
#include "modes/dravik/dravik.h"
#include "modes/shared/hud/weapon_button.h"
#include "modes/shared/item_bar/home_slot.h"

namespace Dravik {

class CoilHome : public Shared::HomeSlot {
public:
    CoilType type{};

    void OnUsing() override;

    /// Applies all three coils, whichever this one shows.
    void ApplyAllCoilEffects();

private:
    SharedItem item() const override { return {type}; }
    std::string_view title() const override;
    void UpdateEquipState() override { ApplyAllCoilEffects(); }
};

/// The hook counts as a slap.
class SlapHome : public Shared::SlapSlot {
public:
    void ApplyEffect();
    void RemoveEffect();

    /// Also drops a can that the player carries.
    void OnUsing() override;

    /// Nothing in the hand: the player has taken a can.
    void DisableCurrentSlap();

private:
    std::string_view title() const override;
    void UpdateEquipState() override { item().IsEquipped() ? ApplyEffect() : RemoveEffect(); }
};

/// The button that swings the equipped slap. It is hidden until there is one.
class ButtonWeapon : public Shared::WeaponButton {
    void Attack() override;
};

}  // namespace Dravik
