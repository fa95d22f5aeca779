#pragma once

#include <algorithm>

#include "modes/lunvik/lunvik.h"
#include "modes/shared/spot.h"

/// Where everything is, in metres. The floor lies at `FloorY`. The steal zone spans the map's width at low z; the
/// homes stand at higher z, past the red carpet, facing the zone.
namespace Lunvik::Layout {

using Shared::Spot;

inline constexpr float FloorY = -11.9f;
inline constexpr float HalfWidth = 45;           // of the walled map
inline constexpr float Back = -104, Front = 68;  // its ends in z
inline constexpr float WallHeight = 15;          // a thrown player clears no wall

// The steal zone, and the bosses' patrol box inside it.
inline constexpr float ZoneBack = -100, ZoneFront = 0;
inline constexpr float ZoneHeight = 14;
inline constexpr float CarpetZ = -2.5f;  // the red carpet, just inside the zone's edge
inline constexpr float BossZoneBack = -95, BossZoneFront = -8, BossZoneHalfWidth = 40;

inline constexpr Spot PlayerSpawn{{0, FloorY, 12}, 180};
inline constexpr Spot PlayerHome{{0, FloorY, 46}, 180};  // opens towards the zone
inline constexpr Vec3 PlayerGate{0, FloorY, 31};         // a strike throws the player this way
// The first stands back a little, so that its door does not open onto the side of the third.
inline constexpr Spot RivalHomes[] = {{{-31, FloorY, 51}, 180}, {{31, FloorY, 46}, 180}, {{-31, FloorY, 20}, 90}};
inline constexpr Spot StrengthStation{{-9, FloorY, 7}};
inline constexpr Spot IndexStand{{12, FloorY, 7}};
inline constexpr Spot UpgradeShowcase{{6, FloorY, 10}};  // the next base level's zibbit on its pedestal
inline constexpr Vec3 TrapStands[] = {{-21, FloorY, 2}, {-27, FloorY, 4}, {-33, FloorY, 7}};
// Pads with rides for videos, in the gaps between the homes; pads with pets, by the right-hand wall.
inline constexpr Vec3 RideStands[] = {
    {-15.5f, FloorY, 38}, {15.5f, FloorY, 38}, {-15.5f, FloorY, 53}, {15.5f, FloorY, 53}};
inline constexpr Vec3 PetStands[] = {{30, FloorY, 24}, {38, FloorY, 28}, {24, FloorY, 28}};
inline constexpr Vec3 ChestPlaces[] = {{-18, FloorY, 15}, {7, FloorY, 19}, {19, FloorY, 13}, {0, FloorY, 4}};

/// The street of road houses, outside the right-hand wall beside the zone. The way in is a gap in that wall; the road
/// runs along the street's middle between the two gangs' houses, whose doors face the way in.
namespace Street {
inline constexpr float GapFrom = 4, GapTo = 14;      // the way in, in z along the wall at x = HalfWidth
inline constexpr float Near = HalfWidth, Far = 101;  // in x
inline constexpr float SouthZ = -46, NorthZ = 22;    // its ends
inline constexpr float RoadX = 73, RoadHalfWidth = 3.5f;
inline constexpr float RoadFrom = -42, RoadTo = 18;         // in z
inline constexpr float Markers[] = {-30, -20, -10, 0, 10};  // where road zibbits stand, in z
inline constexpr Vec3 SpawnPoint{RoadX, FloorY, -100};      // where the road would begin, well beyond the street
inline constexpr Spot FrostHouse{{60, FloorY, -24}, 0};     // opens towards the way in
inline constexpr Spot SleetHouse{{90, FloorY, -24}, 0};
inline constexpr int FrostHouseId = 3, SleetHouseId = 4;
}  // namespace Street

/// The end of a straight push from `from` toward `to`, kept a little inside the walls of the part of the map that it
/// starts in (the map, or the street), so that nothing thrown through a wall is lost beyond the last one.
inline Vec3 InsideWalls(Vec3 from, Vec3 to) {
    constexpr float Margin = 2;  // metres
    const bool street = from.x > HalfWidth && from.z >= Street::SouthZ && from.z <= Street::NorthZ;
    const float left = street ? Street::Near : -HalfWidth, right = street ? Street::Far : HalfWidth;
    const float back = street ? Street::SouthZ : Back, front = street ? Street::NorthZ : Front;
    return {std::clamp(to.x, left + Margin, right - Margin), to.y, std::clamp(to.z, back + Margin, front - Margin)};
}

/// The five point lists, by depth: Common and Rare nearest, Secret at the back wall.
struct PointBand {
    float nearZ, farZ;
    int rows, columns;
};
inline constexpr PointBand PointBands[] = {{-9, -34, 5, 7},    // Common, Rare
                                           {-40, -60, 3, 6},   // Epic, Legend
                                           {-65, -76, 2, 4},   // Mythic
                                           {-81, -88, 2, 3},   // ZibbitGod
                                           {-92, -97, 1, 4}};  // Secret
inline constexpr float PointSpread = 36;                       // half the width that a band's columns cover

/// Sorting orders. Each window leaves the order below it to its backdrop.
namespace Order {
inline constexpr int Controls = 0, Hud = 10, Notice = 20, Upgrade = 30, Window = 40, Coins = 60, AdBreak = 80;
}

}  // namespace Lunvik::Layout
