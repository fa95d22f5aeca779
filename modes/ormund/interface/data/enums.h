#pragma once

#include "hub/tables/weapon_type.h"
#include "modes/ormund/interface/data/zibbit_type.h"
#include "modes/shared/economy/unlock_type.h"
#include "modes/shared/walker/walker_config.h"

// The vocabulary of the mode, which the Lunvik mode shares. The numbers are in saves: a value never changes meaning.
namespace Ormund {

/// The skins are the hub's, with the same numbers.
using Common::CharacterType;
using Common::SexType;
using Lunvik::GroundCheckConfig;

/// The world of play. `Season1` is the normal world while the seasonal event draws from its own table.
NAMED_ENUM(GameMode, std::uint8_t, Normal, Cubeland, Season1);
NAMED_ENUM(RarityType, std::uint8_t, Common, Rare, Epic, Legend, Mythic, ZibbitGod, Secret, Cursed);
NAMED_ENUM(VariantType, std::uint8_t, Normal, Golden, Diamond, Rainbow, ZibbitGod, Secect, Cursed);

NAMED_ENUM(VehicleType, std::uint8_t, None, FlyingCarpet, CandyCar, MagicBroom, BlackDragon, Tiger, ThunderDragon);
NAMED_ENUM(PetType, std::uint8_t, None, FlamingCorgy, NightwindDeer, UnicornPirazel, CelestialDragon, EmpyreanDragon,
           DeerBig, Bunny, Fox, PoliceDog, WhiteDragon, FourHead, FairyButterfly, FireAnt, Capuchino, Boneca);
NAMED_ENUM(BoosterType, std::uint8_t, None, Shield, MagicKey);
NAMED_ENUM(ChestType, std::uint8_t, None, Wooden, Silver, Golden);

/// `Steal`: its zibbit is being carried off.
NAMED_ENUM(SlotState, std::uint8_t, Empty, Full, Steal);
NAMED_ENUM(FloorType, std::uint8_t, Floor1, Floor2);

/// Where a walking zibbit heads: off the end of the road, or into a slot.
NAMED_ENUM(TargetMoveType, std::uint8_t, Out, Slot);
NAMED_ENUM(PlayerAnimType, std::uint8_t, Normal, ZibbitHold, UseTrap, DriveCar, DriveDragon);
NAMED_ENUM(SlotInventoryType, std::uint8_t, None, SlotWeapon, SlotVehicle, SlotPet);

/// The faces of buttons, enabled and disabled.
NAMED_ENUM(ButtonSettingType, std::uint8_t, None, Gray, Gray_two, Green, Green_two, Yellow, Red, SettingOn, SettingOff);

/// `NoAI`: the private server, without rivals.
NAMED_ENUM(ServerType, std::uint8_t, Normal, NoAI);
NAMED_ENUM(SeasonType, std::int32_t, None, Halloween, Christmas);

/// The pooled one-shot effects.
NAMED_ENUM(EffectType, std::uint8_t, None, vfx_Smoke);
NAMED_ENUM(GameState, std::uint8_t, PreGame, InGame);

/// The effects of the mode's audio profile.
NAMED_ENUM(kv_SoundType, std::int32_t, buttonClick, attack, move, jump, getHit, moneyCollect, bearTrap, spikeTrap,
           gunTurret, boosterFreeze, boosterX2Gold);
using SoundType = kv_SoundType;

}  // namespace Ormund

namespace Lunvik {

/// What a bonus of the ad-break panel pays.
NAMED_ENUM(RewardType, std::uint8_t, None, Gold, LotsOfGold, Gem);

}  // namespace Lunvik
