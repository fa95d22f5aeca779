#pragma once

#include "modes/fendly/fendly.h"

namespace Fendly {

class fyGameController;
class fyGameManager;
class fyIngamePanel;

/// The skin offers and the skin shop.
void AddOfferTemplates(fyGameManager& manager);

/// The skins and the slaps on the plaza, and the handler of their rewards.
void AddMapOffers(Object& map, fyGameController& controller);

/// The slap cards and the x2 offers, in a row at the foot of the screen.
void AddHudOffers(fyIngamePanel& hud);

}  // namespace Fendly
