#pragma once

#include "hub/enums.h"
#include "hub/hub.h"
#include "modes/shared/shared.h"

/// Chapter Run: a course of chapters from checkpoint to checkpoint, among allies, guards and gadgets. Two entries of
/// the mode list start it, at different chapters.
namespace Glastor {

using namespace Common;

class SettingPanel;  // the mode's own, which does nothing: the hub's is `Common::SettingPanel`

namespace Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* EnemyBot = "AITween";  // walks the node graph
inline constexpr const char* Ally = "AInavmesh";
inline constexpr const char* Bot = "AI";  // guards and the wave game's enemies
inline constexpr const char* Ball = "Ball";
inline constexpr const char* Enemy = "enemy";  // what the player's shots hit
}  // namespace Tags

}  // namespace Glastor
