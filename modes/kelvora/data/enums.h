#pragma once

#include "modes/kelvora/kelvora.h"

namespace Kelvora {

NAMED_ENUM(kv_Soutype, std::int32_t, buttonClick, attack, move, jump, getHit, moveFlash, complete, sfx_Upgrade,
           vfx_HookFire, ConfettiPop, checkPoint, trap);

/// The items that have a slot on the HUD.
NAMED_ENUM(kvSLotHomeType, std::uint8_t, speedCoil, jumpCoil, fusionCoil, hook, Slap1, Slap2, None);

NAMED_ENUM(AdminType, std::uint8_t, Fly, Speed, Jump_Height, Double_Jump, Invincible);

}  // namespace Kelvora
