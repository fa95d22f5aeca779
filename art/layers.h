#pragma once

#include "art/art.h"

/// The layers that all maps and templates agree on. A mode that needs one of its own takes a number from 12 up and
/// names it as its scene is built.
namespace Art::Layers {

inline constexpr int Default = 0;
inline constexpr int Ground = 3;  // everything solid in a map: floors, walls, props
inline constexpr int Player = 6;
inline constexpr int Ladder = 7;
inline constexpr int Rival = 8;  // rivals and guards
inline constexpr int Zibbit = 9;
inline constexpr int Hazard = 10;
inline constexpr int Barrier = 11;  // they stop characters, not cameras or hooks: unseen walls, thin posts

/// Gives the layers above their names ("Ground", "Ladder"...), by which rules may find them too.
void NameAll();

}  // namespace Art::Layers
