#pragma once

#include "hub/tables/weapon_type.h"
#include "modes/shared/economy/unlock_type.h"
#include "modes/shared/houses/zibbit_type.h"
#include "modes/shared/walker/walker_config.h"

// The vocabulary that the two house modes share: their items, rarities and variants, and the houses that both build.
// The numbers are in saves: a value never changes meaning.
namespace Ormund {

/// The skins are the hub's, with the same numbers.
using Common::CharacterType;
using Common::SexType;
using Lunvik::GroundCheckConfig;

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

NAMED_ENUM(PlayerAnimType, std::uint8_t, Normal, ZibbitHold, UseTrap, DriveCar, DriveDragon);

/// How a rider sits on that ride: at the wheel of the car, astride a dragon or the tiger, and standing on a carpet or a
/// broom.
constexpr PlayerAnimType RidePose(VehicleType ride) {
    switch (ride) {
        case VehicleType::CandyCar: return PlayerAnimType::DriveCar;
        case VehicleType::BlackDragon:
        case VehicleType::Tiger:
        case VehicleType::ThunderDragon: return PlayerAnimType::DriveDragon;
        default: return PlayerAnimType::Normal;
    }
}

/// `NoAI`: the private server, without rivals.
NAMED_ENUM(ServerType, std::uint8_t, Normal, NoAI);

}  // namespace Ormund

namespace Lunvik {

/// What a bonus of the ad-break panel pays.
NAMED_ENUM(RewardType, std::uint8_t, None, Gold, LotsOfGold, Gem);

}  // namespace Lunvik
