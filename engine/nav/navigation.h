#pragma once

#include <optional>

#include "engine/nav/nav_path.h"

/// Questions to the meshes of all loaded scenes.
namespace Engine::Navigation {

/// The nearest walkable point, if one lies within `maxDistance`.
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);

/// Where a straight walk from `from` towards `to` meets the edge of the mesh; nothing when the way is clear.
/// A start that is off the mesh is blocked where it stands.
std::optional<Vec3> Raycast(Vec3 from, Vec3 to);

/// Whether an agent could get from the one point to the other, over links too.
bool CanReach(Vec3 from, Vec3 to);

/// The corners of the way between two points; empty when there is none.
NavPath FindPath(Vec3 from, Vec3 to);

/// For the frame loop: moves every agent.
void AdvanceAgents();

}  // namespace Engine::Navigation
