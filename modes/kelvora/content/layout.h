#pragma once

#include "engine/ui/place.h"
#include "modes/kelvora/data/stages.h"
#include "modes/shared/spot.h"

/// Where things are. The player starts at the origin, on the plaza, and looks along +Z at the gate of stage 1.
namespace Kelvora::Layout {

using Shared::Spot;

/// The layer of the summit crown's pillars: solid to the player and to the hook, which catches on them as on any
/// wall, but not to the camera, which swings through them as the player walks the rim.
inline constexpr int CrownLayer = 12;

/// The course winds clockwise round the keep, along the sides of a square.
inline constexpr Vec3 FirstCorner{0, 0, 30};
inline constexpr Vec3 TowerCenter = FirstCorner + Vec3{Leg::Length / 2, 0, Leg::Length / 2};
inline constexpr Vec3 Start{0, 0, -4};

/// Stands line the avenue to the gate: coils and slaps on the left, outfits on the right. Each has 6 m of room.
inline constexpr std::array<Spot, 3> CoilStands{{{{-11, 0, 2}, 90}, {{-11, 0, 9}, 90}, {{-11, 0, 16}, 90}}};
inline constexpr std::array<Spot, 3> SlapStands{{{{-21, 0, 5.5f}, 90}, {{-21, 0, 12.5f}, 90}, {{-21, 0, 19.5f}, 90}}};
inline constexpr std::array<Spot, 3> OutfitStands{{{{11, 0, 2}, 270}, {{11, 0, 9}, 270}, {{11, 0, 16}, 270}}};
/// Metres from the camera within which a stand's name and count show. The stands of a row stand one behind another
/// as the player looks up the avenue, so from the start only the nearest of each row is read, and the next one's
/// count does not peek out beside its name.
inline constexpr float StandsReadWithin = 25;
/// Turned well towards the start, so that its near edge stays clear of the settings button on a tablet.
inline constexpr Spot Leaderboard{{17, 0, 24}, 240};
inline constexpr Vec3 BotSpawnCenter{0, 0.05f, 14}, BotSpawnSize{10, 0.1f, 12};

/// The camera looks the way that it flies: up at the whole tower from afar, then down to the player's camera.
inline constexpr std::array<Vec3, 4> IntroFlight{{{-34, 58, -270}, {-16, 78, -180}, {0, 27, -68}, {0, 6.6f, -15.3f}}};

/// Sorting orders of the panels. A dimmed background takes the order below its panel.
namespace Order {
inline constexpr int Hud = 0, Warning = 10, Die = 20, Shop = 30, Win = 40, Purchase = 50, AdBreak = 60;
}

}  // namespace Kelvora::Layout
