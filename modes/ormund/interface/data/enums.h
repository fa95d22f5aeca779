#pragma once

#include "modes/ormund/ormund.h"
#include "modes/shared/houses/enums.h"

// The vocabulary of the mode beside what it shares with the Lunvik mode. The numbers are in saves: a value never
// changes meaning.
namespace Ormund {

/// The world of play. `Season1` is the normal world while the seasonal event draws from its own table.
NAMED_ENUM(GameMode, std::uint8_t, Normal, Cubeland, Season1);

/// Where a walking zibbit heads: off the end of the road, or into a slot.
NAMED_ENUM(TargetMoveType, std::uint8_t, Out, Slot);
NAMED_ENUM(SlotInventoryType, std::uint8_t, None, SlotWeapon, SlotVehicle, SlotPet);

/// The faces of buttons, enabled and disabled.
NAMED_ENUM(ButtonSettingType, std::uint8_t, None, Gray, Gray_two, Green, Green_two, Yellow, Red, SettingOn, SettingOff);

NAMED_ENUM(SeasonType, std::int32_t, None, Halloween, Christmas);

/// The pooled one-shot effects.
NAMED_ENUM(EffectType, std::uint8_t, None, vfx_Smoke);
NAMED_ENUM(GameState, std::uint8_t, PreGame, InGame);

/// The effects of the mode's audio profile.
NAMED_ENUM(kv_SoundType, std::int32_t, buttonClick, attack, move, jump, getHit, moneyCollect, bearTrap, spikeTrap,
           gunTurret, boosterFreeze, boosterX2Gold);
using SoundType = kv_SoundType;

}  // namespace Ormund
