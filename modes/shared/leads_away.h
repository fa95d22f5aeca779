#pragma once

#include "hub/hub.h"

namespace Common {

/// Marks a button or a trigger that takes the player out of what is being played, as the way home does: a finish
/// that ends the visit to the mode, an entry that starts another level. Tools that wander a mode at random keep off
/// what carries it.
class LeadsAway : public Engine::Component {};

}  // namespace Common
