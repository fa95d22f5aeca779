#pragma once

#include "modes/shared/spot.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// Where things are. The lane runs along +Z from the waves' finish at z = 0; the village lies behind that.
namespace Layout {

inline constexpr std::string_view Sky = "lagoon";

using Shared::Spot;

// The lane: sixteen stretches of open ground, each ending in a row of pits. Two stretches make the band of a rarity.
inline constexpr float LaneHalfWidth = 18;
inline constexpr float StretchLength = 20;  // with its pits
inline constexpr int StretchesPerBand = 2;
inline constexpr int StretchCount = 16;
inline constexpr float LaneLength = StretchLength * StretchCount;
inline constexpr float PitLength = 6;
inline constexpr float PitDepth = 1.8f;  // the base jump must clear it
inline constexpr float CausewayHalfWidth = 4;

// Waves.
inline constexpr Vec3 WaveSize{2 * LaneHalfWidth + 2, 18, 6};  // of the trigger
inline constexpr float WaveClearance = 0.5f;                   // under the trigger, so that it misses heads in pits
inline constexpr Vec3 WaveStart{0, 0, LaneLength + 60};
inline constexpr Vec3 WaveFinish{0, 0, WaveSize.z / 2 + 1};

// The village.
inline constexpr float VillageHalfWidth = 74;
inline constexpr float VillageDepth = 98;
inline constexpr Spot PlayerStart{{0, 0, -11}};
inline constexpr Spot PlayerHouse{{0, 0, -42}};
inline constexpr Spot RivalHouses[] = {
    {{-58, 0, -16}, 90}, {{58, 0, -16}, -90}, {{-58, 0, -41}, 90}, {{58, 0, -41}, -90},
    {{-58, 0, -66}, 90}, {{58, 0, -66}, -90}, {{-27, 0, -80}},     {{27, 0, -80}},
};
inline constexpr Vec3 RivalStarts[] = {{-14, 0, -5}, {14, 0, -5}, {-9, 0, -8},  {9, 0, -8},
                                       {-5, 0, -4},  {5, 0, -4},  {-9, 0, -17}, {9, 0, -17}};
inline constexpr Spot HolderPad{{15, 0, -27}};
inline constexpr Spot UpgradePad{{-19, 0, -23}};  // the stall stands behind it
inline constexpr Vec3 ShopWindow{-24, 0, -20};    // where rivals stand and look
inline constexpr Vec3 RewardSpot{20, 0, -9};
inline constexpr Spot CashBoard{{-26, 0, -2.5f}, 180};
inline constexpr Spot SpeedBoard{{26, 0, -2.5f}, 180};
inline constexpr Vec3 CoilPads[] = {{23, 0, -20}, {29, 0, -20}, {35, 0, -20}};
inline constexpr Vec3 SlapPads[] = {{23, 0, -30}, {29, 0, -30}, {35, 0, -30}, {23, 0, -40},
                                    {29, 0, -40}, {35, 0, -40}, {29, 0, -50}};
inline constexpr Vec3 OutfitPads[] = {{-35, 0, -13}, {-35, 0, -21}, {-35, 0, -29}};

}  // namespace Layout

}  // namespace Vannoch
