#pragma once

#include "modes/dravik/player/player_action.h"
#include "modes/shared/hook/hook_gun_animation.h"

namespace Dravik {

using Shared::HookGun;

/// On the player's model: its slaps and its hook gun.
class PlayerAnimation : public Shared::HookGunAnimation<dkPlayerAction> {};

/// The player's slap. It hits bots and nothing else.
class PlayerTakeDamage : public Shared::Weapon {
    void OnStrike(Collider& other) override;
};

}  // namespace Dravik
