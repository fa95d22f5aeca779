#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/node_graph/route.h"

namespace Kelvora {

class kvBotController;
class kvGameController;

/// A rival in the skin of that number.
Template<kvBotController> BotTemplate(int skin);

/// The rivals' way up the tower and down again, and the place where they appear.
void AddRivals(Object& map, std::span<const Shared::Waypoint> route, kvGameController& level);

}  // namespace Kelvora
