#pragma once

#include "hub/enums.h"

namespace Ormund {

/// The weapons of the modes that predate the shared slaps.
NAMED_ENUM(WeaponType, std::uint8_t, None, Sword, BaseballBat, BearTrap, GunTurret, SpikeTrap, IceSlap, VineSlap,
           InfinitySlap, CosmicSlap, Lava);

}  // namespace Ormund

/// Five weapons are also slaps. Everything else, lava included, maps to `None`.
namespace Kelvora::WeaponSlapMapper {

Common::SlapType ToSlapType(Ormund::WeaponType weapon);
Ormund::WeaponType ToWeaponType(Common::SlapType slap);

}  // namespace Kelvora::WeaponSlapMapper
