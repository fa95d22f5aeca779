#pragma once

#include "modes/dravik/player/player_action.h"
#include "modes/dravik/player/weapon_tools.h"
#include "modes/shared/hook/hook_gun_animation.h"

namespace Dravik {

using Shared::HookGun;

/// The player's slap, or a bot's weapon: theirs knock the player back, and anyone's knock a bot away.
class PlayerTakeDamage : public Shared::Weapon {
public:
    /// Sets up a weapon model that a model maker has dressed: its hit box from its own object, its type from its
    /// name, the default layer, and its wielder.
    void SetUpFromModel();

private:
    void OnStrike(Collider& other) override;
};

/// On the player's model: its slaps and its hook gun.
class PlayerAnimation : public Shared::HookGunAnimation<dkPlayerAction> {
public:
    /// Tools for a model maker: hide the bats of a model, and make a part's first child a weapon.
    void HideGayBongChay() { WeaponTools::HideGayBongChay(object()); }
    void AddPlayerTakeDamageToFirstChildByName(std::string_view targetName) {
        WeaponTools::AddPlayerTakeDamageToFirstChildByName<PlayerTakeDamage>(object(), targetName);
    }
};

}  // namespace Dravik
