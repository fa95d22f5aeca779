#pragma once

#include "engine/ui/place.h"
#include "modes/dravik/dravik.h"
#include "modes/shared/spot.h"

/// Where things are. The island is a square meadow around the origin; the player starts at its south end and looks
/// north, along +Z, over the two lanes to the five courses.
namespace Dravik::Layout {

using Shared::Spot;

inline constexpr float HalfSize = 64;  // metres from the middle to each edge of the island
inline constexpr Spot Start{{0, 0, -46}, 0};
/// Beside the start, facing across it: out of the first view, where the HUD's corner would hide it, and whole once the
/// player looks left.
inline constexpr Spot Leaderboard{{-19, 0, -50}, 80};
inline constexpr Spot CoinMachine{{14, 0, -36}, 215};
inline constexpr Spot FuelStation{{50, 0, -50}, 315};
inline constexpr Spot Rocket{{-50, 0, 34}, 135};
/// Behind the cash shop: a look back south over the start and the coin machine.
inline constexpr Vec3 ShopView{0, 7, -22};

/// Zibbits walk both ways across the middle.
inline constexpr float LaneLength = 100, LaneZ = 10;

/// A course begins at its gate and climbs north in steps to a landing with two zibbit spots.
inline constexpr int CourseCount = 5;
inline constexpr float CourseSpacing = 17, GateZ = 21, FirstStepZ = 28;
inline constexpr float StepPitch = 6.5f, StepRise = 1.6f, StepSize = 4;  // metres: a gap of 2.5, a rise of 1.6
inline constexpr int StepsPerCourse = 4;
constexpr float CourseX(int course) {
    return (static_cast<float>(course) - 2) * CourseSpacing;
}

/// Three ways up that are not courses.
inline constexpr Vec3 LadderTower{30, 0, -22}, HookTower{-30, 0, -30}, SpringPlateau{54, 0, -20};
inline constexpr float LadderTowerHeight = 8, HookTowerHeight = 12, PlateauHeight = 9;
inline constexpr int SpringForce = 17;  // metres a second: 9.6 m up

/// The offers stand in a row along the west edge, facing east.
inline constexpr float OffersX = -55, FirstOfferZ = -40, OfferPitch = 7;

/// Sorting orders of the panels. A dimmed background takes the order below its panel.
namespace Order {
inline constexpr int Hud = 0, Message = 5, Found = 10, Die = 20, Shop = 30, Book = 30, AdBreak = 60;
}

}  // namespace Dravik::Layout
