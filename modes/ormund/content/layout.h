#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/spot.h"

namespace Ormund {

/// Where things are. The road runs along +X through the middle of the plaza; four houses face it from each side.
namespace Layout {

inline constexpr std::string_view Sky = "meadow";

/// The barriers of the player's own house, which let him through.
inline constexpr int OwnDoorLayer = 12;

using Shared::Spot;

// The road.
inline constexpr float RoadHalfWidth = 4;
inline constexpr Vec3 RoadStart{-105, 0, 0};  // where zibbits appear
inline constexpr Vec3 RoadEnd{105, 0, 0};     // where they leave
inline constexpr int RoadMarkers = 12;        // zibbits already walking when the mode starts
inline constexpr Vec3 ClockSpot{26, 3.6f,
                                -6};  // the clocks of the guaranteed spawns, over the road by the player's house

// The plaza, fenced all round.
inline constexpr float PlazaHalfWidth = 118;
inline constexpr float PlazaHalfDepth = 62;

// A house: 24 m wide and 26 deep, its door towards local +Z, a ramp up its right side to floor 2.
namespace House {
inline constexpr float HalfWidth = 12, HalfDepth = 13;
inline constexpr float FloorHeight = 5.6f;  // floor 2 above floor 1: further than a rival reaches
inline constexpr float UpperWall = 3.6f;    // above floor 2: higher than a jump
inline constexpr float RampWidth = 4;
inline constexpr float RampFootZ = 12, RampHeadZ = -5;  // the ramp climbs from the front towards the back
inline constexpr float LandingBackZ = -13;
inline constexpr float UpperDoorFrom = -12, UpperDoorTo = -5.2f;  // the way in to floor 2, in the right wall
inline constexpr float SlotX = 6.5f;                              // slots stand this far each side of the aisle
inline constexpr float SlotZ[] = {-7.5f, -2.5f, 2.5f, 7.5f};      // four down each side
}  // namespace House

// Eight houses, ids 0..7: 0 to 3 north of the road facing south, 4 to 7 south of it facing north.
inline constexpr float HouseRowZ = 31;
inline constexpr float HouseX[] = {-78, -26, 26, 78};
inline constexpr int HouseCount = 8;

inline constexpr Spot HouseSpot(int id) {
    const bool north = id < 4;
    return {{HouseX[id % 4], 0, north ? HouseRowZ : -HouseRowZ}, north ? 180.0f : 0.0f};
}

// Where rivals stroll when they have nothing to do.
inline constexpr Vec3 PatrolPoints[] = {{-95, 0, 10},  {-52, 0, -10}, {0, 0, 10},     {52, 0, -10},
                                        {95, 0, 10},   {-52, 0, 10},  {0, 0, -10},    {52, 0, 10},
                                        {-100, 0, 50}, {100, 0, -50}, {-100, 0, -50}, {100, 0, 50}};

// Free places for the shield and trap stands that come and go.
inline constexpr Vec3 PickupPoints[] = {{-52, 0, 12}, {-52, 0, -12}, {0, 0, 12},    {0, 0, -12},
                                        {52, 0, 12},  {52, 0, -12},  {-100, 0, 20}, {-100, 0, -20},
                                        {100, 0, 20}, {100, 0, -20}, {-52, 0, 52},  {52, 0, -52}};

// The stands that stay: pets at the west end, rides at the east end, a magic key behind the south row.
inline constexpr PetType PetStands[] = {PetType::Bunny, PetType::Fox, PetType::FlamingCorgy, PetType::WhiteDragon};
inline constexpr Vec3 PetStandPoints[] = {{-108, 0, 42}, {-108, 0, 32}, {-108, 0, -32}, {-108, 0, -42}};
inline constexpr VehicleType VehicleStands[] = {VehicleType::FlyingCarpet, VehicleType::CandyCar, VehicleType::Tiger};
inline constexpr Vec3 VehicleStandPoints[] = {{108, 0, 42}, {108, 0, 32}, {108, 0, -36}};
inline constexpr Vec3 MagicKeyStand{0, 0, -54};
// Skins of the hub, behind the south row between houses 4 and 5.
inline constexpr CharacterType SkinStands[] = {CharacterType::Adventurer, CharacterType::CatGodess,
                                               CharacterType::NeonWarrior};
// Close together, so that on a narrow screen all three names stand clear of the HUD's buttons.
inline constexpr Vec3 SkinStandPoints[] = {{-57, 0, -54}, {-52, 0, -54}, {-47, 0, -54}};
inline constexpr Vec3 ChestPlaces[] = {{-52, 0, 24}, {52, 0, -24}, {0, 0, -24}, {-100, 0, 0}, {100, 0, 0}};
inline constexpr Spot Leaderboard{{-92, 0, -14}, 30};  // by the road's start, facing the way to the houses
inline constexpr Vec3 TurntableSpot{0, 0, -420};       // the zibbit book's, far beyond the fence
inline constexpr Vec3 PortalSpot{0, 0, 54};            // behind the north row, between houses 1 and 2
inline constexpr Vec3 ServerPortalSpot{-52, 0, 54};    // the same, between houses 0 and 1
inline constexpr Vec3 UpgradeStand{-4.5f, 0, 17};      // before the door, left of it and near, in the house's own frame
inline constexpr Vec3 UpgradePoint{-15, 0, 17};        // the zibbit offer, beside the upgrade stand
inline constexpr Vec3 Floor2Stand{6.5f, 0, 19};        // before the door, right of it, in the house's own frame

}  // namespace Layout

}  // namespace Ormund
