#pragma once

#include "modes/dravik/dravik.h"

namespace Dravik {

class DkIngamePanel;
class Dk_ObjectPooling;

/// The offers in a row along the west edge, and the handler of their rewards.
void AddStands(Object& map);

/// The panels that sell something or show the book, and the HUD's buttons that open them.
void AddOfferTemplates(Dk_ObjectPooling& pool);
void AddOfferButtons(Object& menu, DkIngamePanel& hud);

}  // namespace Dravik
