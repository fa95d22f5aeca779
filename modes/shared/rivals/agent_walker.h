#pragma once

#include "engine/nav/nav_agent.h"
#include "modes/shared/shared.h"

namespace Shared {

/// Sets off for a point, also after a halt. Nothing happens off the mesh.
void WalkTo(NavAgent& agent, Vec3 position);

/// Stops at once and forgets the path.
void Halt(NavAgent& agent);

/// Whether it has come to rest near the end of its path. One that cannot walk has nowhere left to go.
bool HasArrived(NavAgent& agent, float tolerance);

bool IsWalking(const NavAgent& agent);

/// Turns about the vertical by that share of the way to facing a point; 1 faces it at once.
void TurnTowards(Transform& body, Vec3 point, float share = 1);

}  // namespace Shared
