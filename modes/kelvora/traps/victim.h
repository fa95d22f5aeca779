#pragma once

#include "engine/physics/collider.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/player/player_controller.h"
#include "modes/kelvora/world/admin_command.h"

namespace Kelvora {

/// The player that this collider is, if it is one.
inline Ref<kvPlayerController> PlayerOf(Collider& other) {
    return other.HasTag(Tags::Player) ? other.object().Find<kvPlayerController>() : nullptr;
}

/// The same, unless the player is invincible.
inline Ref<kvPlayerController> VictimOf(Collider& other) {
    return Level().adminCommand->adCInvincible ? nullptr : PlayerOf(other);
}

}  // namespace Kelvora
