#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"
#include "engine/render/texture.h"

namespace Art {

/// Adds a child of that name that shows the item; an unknown name is a fault.
///
/// Held things have their grip at the origin and reach along +Y, so they fit a character's hand as they are:
/// "NormalSlap", "IceSlap", "VineSlap", "InfinitySlap", "CosmicSlap", "Lava", "Sword", "BaseballBat", "Hook" (the gun,
/// with a child "Muzzle" where the rope starts), "SpeedCoil", "GravityCoil" and "FusionCoil".
/// "HookHead" points along +Z from the rope's end. "Box" stands on its origin, 1.5 m high, and faces +Z.
Object& AddItem(Object& parent, std::string_view item);

/// A trigger box for any held weapon, in the item's space. A swing sweeps it through all that stands within about
/// 2.4 m in front of the character.
inline constexpr Vec3 WeaponReachCenter{0, 0.6f, 0}, WeaponReachSize{1.3f, 2.0f, 1.3f};

/// Builds the item's model now and keeps it for the run, so that the first to show it does not stall its frame. An
/// unknown name is a fault.
void PrepareItem(std::string_view item);

const std::vector<std::string>& ItemNames();

/// Painted when first shown, and kept.
Sprite ItemIcon(std::string_view item);

}  // namespace Art
