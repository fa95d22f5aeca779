/*
 * Translates between weapons and slaps through one table searched from either side, so a new pair
 * serves both directions. A value without a pair becomes `None`.
 */
#include "hub/tables/weapon_type.h"

namespace Kelvora {
namespace {

using Common::SlapType;
using Ormund::WeaponType;

// A value should stand once on its side: the first match wins, so a repeated one would not
// translate back to its partner.
constexpr std::pair<WeaponType, SlapType> Pairs[] = {
    {WeaponType::Sword, SlapType::Sword},           {WeaponType::IceSlap, SlapType::IceSlap},
    {WeaponType::VineSlap, SlapType::VineSlap},     {WeaponType::InfinitySlap, SlapType::InfinitySlap},
    {WeaponType::CosmicSlap, SlapType::CosmicSlap},
};

}  // namespace

SlapType WeaponSlapMapper::ToSlapType(WeaponType weapon) {
    for (const auto& pair : Pairs) {
        if (pair.first == weapon) return pair.second;
    }
    return SlapType::None;
}

WeaponType WeaponSlapMapper::ToWeaponType(SlapType slap) {
    for (const auto& pair : Pairs) {
        if (pair.second == slap) return pair.first;
    }
    return WeaponType::None;
}

}  // namespace Kelvora
