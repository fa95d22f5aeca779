#pragma once

#include "hub/profile/shared_item.h"
#include "hub/tables/weapon_type.h"
#include "modes/kelvora/kelvora.h"
#include "modes/shared/item_bar/item_slot.h"

namespace Kelvora {

/// A coil or a slap on the HUD. A tap equips or unequips it; while it is not owned, a tap plays a video towards it.
class HomeSlot : public Component {
public:
    Ref<Shared::ItemSlot> slot;

    /// Shows the item as the profile has it, and makes the player match.
    void SetInfo();
    void OnClick();

    /// Equips or unequips it.
    virtual void OnUsing() = 0;

private:
    virtual SharedItem item() const = 0;
    virtual std::string_view title() const = 0;
    virtual void UpdateEquipState() = 0;

    void OnWake() override;
    void OnStart() override { Run(SetUp()); }
    Task SetUp();
    void UpdatePurchaseState();
    void OnAds();
    void OnVideoWatched();
    void OnRewardComplete();
};

class CoilHome : public HomeSlot {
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
class SlapHome : public HomeSlot {
public:
    SlapType type{};

    /// Does not save.
    void OnUsing() override;
    void ApplyEffect();
    void RemoveEffect();

private:
    SharedItem item() const override { return {type}; }
    std::string_view title() const override;
    void UpdateEquipState() override { item().IsEquipped() ? ApplyEffect() : RemoveEffect(); }
};

/// The button that swings the equipped slap. It is hidden until there is one.
class ButtonWeapon : public Component {
public:
    Ormund::WeaponType weaponType{};  // the rivals read it to tell what has hit them
    Ref<Image> icon;

    void SetUpButton(Ormund::WeaponType type, Sprite sprite);
    void ClickButtonUseWeapon();
};

}  // namespace Kelvora
