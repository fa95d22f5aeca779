#pragma once

#include "modes/kelvora/player/player_action.h"
#include "modes/shared/hook/hook_gun_animation.h"

namespace Kelvora {

using Shared::HookGun;

/// On the player's model: its slaps and its hook gun.
class PlayerAnimation : public Shared::HookGunAnimation<kvPlayerAction> {};

/// The player's slap. It hits bots and nothing else.
class PlayerTakeDamage : public Shared::Weapon {
    void OnStrike(Collider& other) override;
};

}  // namespace Kelvora
