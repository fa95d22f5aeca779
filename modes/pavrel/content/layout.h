#pragma once

#include "modes/pavrel/pavrel.h"
#include "modes/shared/spot.h"

namespace Pavrel {

/// Where things are on every course. The lane runs along +Z from the start at z = 0 to the finish; the start area
/// lies behind it.
namespace Layout {

using Shared::Spot;

// The lane. Enemies fill its width, so only the niches in its sides shelter from them.
inline constexpr float LaneHalfWidth = 10;
inline constexpr float LaneLength = 300;
inline constexpr float WallHeight = 3;
inline constexpr float NicheSpacing = 30;  // along the lane, on both sides
inline constexpr float NicheLength = 7, NicheDepth = 5;
inline constexpr float FirstNiche = 30;
inline constexpr float GapLength = 3, GapDepth = 1.6f;
inline constexpr float Gaps[] = {95, 185};  // where the lane has a gap to jump

// The finish, and the enemies' run: from behind the finish to just short of the start area.
inline constexpr float FinishDepth = 14;  // of its trigger: a fast runner cannot pass it between two steps
inline constexpr Vec3 FinishSpot{0, 0, LaneLength + FinishDepth / 2};
inline constexpr Vec3 EnemyStart{0, 0, LaneLength + FinishDepth + 10};
inline constexpr Vec3 EnemyFinish{0, 0, 2};
inline constexpr Vec3 EnemySize{2 * LaneHalfWidth + 1, 7, 7};  // of its trigger

// The start area.
inline constexpr float StartHalfWidth = 28, StartDepth = 42;
inline constexpr Spot PlayerStart{{0, 0, -6}};
inline constexpr Spot UpgradeZone{{-18, 0, -14}};
inline constexpr Spot WorldZone{{18, 0, -14}};
inline constexpr Vec3 Shop{-18, 0, -20};   // where rivals go to look at the upgrades
inline constexpr Spot Board{{0, 0, -36}};  // read from the start
inline constexpr Vec3 CoilPads[] = {{-24, 0, -25}, {-17, 0, -25}, {-10, 0, -25}};
inline constexpr Vec3 SlapPads[] = {{10, 0, -25}, {17, 0, -25}, {24, 0, -25}};
inline constexpr Vec3 SkinPoints[] = {{-23, 0, -4}, {23, 0, -4}, {-23, 0, -35}, {23, 0, -35}};
// Summon, summon all, nuke: by the walls, off the line that a runner takes down the middle.
inline constexpr Vec3 Buttons[] = {{-7, 0, 14}, {7, 0, 14}, {-7, 0, 24}};

}  // namespace Layout

}  // namespace Pavrel
