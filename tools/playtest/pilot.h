#pragma once

#include "tools/playtest/session.h"

/// Gets the player about with the stick, the jump button and the look area alone. Running out of time is a `Failure`.
namespace Playtest::Pilot {

void GoTo(Session& session, Vec3 point, float seconds);

/// Follows an object that moves, and stops at the side of a solid one. It is also enough to come close and be taken
/// away, shown a panel or see the object vanish: that is what portals, pads and pick-ups do.
void GoTo(Session& session, Object& target, float seconds);

/// Goes to each child of `route` in turn, without stopping. One called "Leap" is jumped to from the one before;
/// one called "Climb" faces a ladder.
void Follow(Session& session, const Object& route, float secondsEach);

/// The one way that no player has.
void Teleport(Session& session, Vec3 place);

/// Turns the main camera to that yaw.
void Look(Session& session, float yaw);

}  // namespace Playtest::Pilot
