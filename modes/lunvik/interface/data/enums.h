#pragma once

#include "modes/lunvik/interface/data/zibbit_type.h"
#include "modes/shared/houses/enums.h"

// The vocabulary of the mode. Items, rarities and variants are the road mode's, with its numbers; what is this mode's
// alone follows. The numbers are in saves: a value never changes meaning.
namespace Lunvik {

using Ormund::BoosterType;
using Ormund::CharacterType;
using Ormund::ChestType;
using Ormund::PetType;
using Ormund::PlayerAnimType;
using Ormund::RarityType;
using Ormund::SlotState;
using Ormund::UnlockType;
using Ormund::VariantType;
using Ormund::VehicleType;
using Ormund::WeaponType;
using Ormund::ZibbitType;

/// The faces of buttons, enabled and disabled.
NAMED_ENUM(ButtonSettingType, std::uint8_t, None, Gray, Gray_two, Green, Green_two, Yellow, Red, SettingOn, SettingOff);

/// The pooled one-shot effects.
NAMED_ENUM(EffectType, std::uint8_t, None, vfx_Smoke);

/// What a snow-shop offer sells.
NAMED_ENUM(ShopChristmasType, std::uint8_t, Zibbit, Skin, Pet, Weapon);

/// The tabs of the zibbit index, one a variant.
NAMED_ENUM(TabIndex, std::uint8_t, normal, gold, diamond, rainbow);

/// The effects of the mode's audio profile, which the hub's sound player plays.
NAMED_ENUM(lv_Soutype, std::int32_t, buttonClick, attack, move, jump, getHit, moneyCollect, bearTrap, spikeTrap,
           gunTurret, boosterFreeze, boosterX2Gold, moveFlash, upgrade);

/// The few sounds that the mode's own player plays.
NAMED_ENUM(SoundType, std::int32_t, buttonClick, attack, move, jump, getHit, moneyCollect, bearTrap, spikeTrap,
           gunTurret, boosterFreeze, boosterX2Gold);

/// The winter event's figure.
NAMED_ENUM(SatanState, std::uint8_t, Move, Idle, CreateSnowflakes);

}  // namespace Lunvik
