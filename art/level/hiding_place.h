#pragma once

#include "art/art.h"

namespace Art::Level {

/// Marks a place that the player hides in, such as a pit that a wave passes over: what is drawn of it and below it
/// hides the player there by the game's design. A look at how much of the player shows holds none of it against the
/// view, and still holds what else comes between, a rival at the edge or a lid.
class HidingPlace final : public Component {};

}  // namespace Art::Level
