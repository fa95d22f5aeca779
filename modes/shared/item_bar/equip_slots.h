#pragma once

#include "modes/shared/item_bar/home_slot.h"

namespace Engine {
struct Sprite;
}

namespace Shared {

class HookGunRack;
class WeaponButton;

/// A coil on the HUD. Up to three are worn at once; what the worn ones do is the mode's.
class CoilSlot : public HomeSlot {
public:
    Common::CoilType type{};

    void OnUsing() override;

    /// Applies all three coils, whichever this one shows.
    void ApplyAllCoilEffects();

protected:
    Common::SharedItem item() const override { return {type}; }

private:
    virtual void ApplyCoils(bool speed, bool gravity, bool fusion) = 0;

    std::string_view title() const override;
    void UpdateEquipState() override { ApplyAllCoilEffects(); }
};

/// A slap or the grappling hook on the HUD: the worn one is in the player's hands, with its button on the HUD.
class HookSlapSlot : public SlapSlot {
public:
    // The parts of the HUD that it shows on: the hook button, its aim mark and the weapon button.
    Ref<Engine::Object> hookButton, aimMark;
    Ref<WeaponButton> weaponButton;

    void ApplyEffect();
    void RemoveEffect();

protected:
    std::string_view title() const override;

    /// The player's hands and hook gun, as they are now; none while there is no player (between two bodies, or once
    /// the player has gone home), and the next body is dressed from the profile.
    virtual HookGunRack* hands() const = 0;

private:
    /// The picture of a slap on the weapon button.
    virtual Engine::Sprite weaponSprite(Common::SlapType slap) const = 0;

    void UpdateEquipState() override { item().IsEquipped() ? ApplyEffect() : RemoveEffect(); }
    void ShowHook(HookGunRack& rack, bool shown);
};

}  // namespace Shared
