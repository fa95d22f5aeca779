#pragma once

#include "modes/fendly/fendly.h"
#include "modes/shared/spot.h"

/// Where everything is, in metres. The ground is at y = 0. The plaza lies at z < 0 and the road leaves it along +Z.
namespace Fendly::Layout {

using Shared::Spot;

inline constexpr float PlazaHalfWidth = 66, PlazaDepth = 72;
inline constexpr float CountryHalfWidth = 192;  // of the ground that is only looked at
inline constexpr float WallHeight = 2.2f;

inline constexpr Spot Spawn{{0, 0.1f, -32}};
inline constexpr Spot Houses[] = {  // the player's first
    {{0, 0, -56}},
    {{-28, 0, -56}},
    {{28, 0, -56}},
    {{-51, 0, -26}, 90},
    {{51, 0, -26}, -90}};
inline constexpr Vec3 SlotRing{10, 0, -37};
inline constexpr Vec3 BoxPad{-16.5f, 0, -9};
inline constexpr Vec3 UpgradePad{16.5f, 0, -9};
inline constexpr Spot Shop{{44, 0, -5}, 180};  // the stall that rivals visit
inline constexpr Spot MoneyBoard{{-30, 0, -3.5f}, 165};
inline constexpr Spot SpeedBoard{{30, 0, -3.5f}, 195};
inline constexpr Spot SkinOffers[] = {{{-27, 0, -18}, 90}, {{-27, 0, -25}, 90}, {{-27, 0, -32}, 90}};
inline constexpr Spot SlapOffers[] = {{{27, 0, -21}, -90}, {{27, 0, -29}, -90}};
inline constexpr Spot FreeZibbit{{-15, 0, -33}, 45};

inline constexpr int GuardHouseCount = 15;
inline constexpr float RoadHalfWidth = 14;  // to its walls, and to the doors of the guard houses
inline constexpr float FirstGuardHouse = 36, GuardHouseSpacing = 36;
inline constexpr float RoadLength = FirstGuardHouse + GuardHouseSpacing * GuardHouseCount;
inline constexpr Vec3 RideStart{0, 0.1f, 3}, RideEnd{0, 0.1f, RoadLength - 12};

/// The middle of its doorway, facing the road: odd houses stand on +X and even ones on -X.
constexpr Spot GuardHouseDoor(int id) {
    const float side = id % 2 ? 1 : -1;
    return {{side * RoadHalfWidth, 0, FirstGuardHouse + GuardHouseSpacing * static_cast<float>(id)}, -90 * side};
}

/// Sorting orders. Each window leaves the order below it to its backdrop.
namespace Order {
inline constexpr int Controls = 0, Hud = 10, Warning = 20, Upgrade = 30, Window = 40, Coins = 60, AdBreak = 80;
}

}  // namespace Fendly::Layout
