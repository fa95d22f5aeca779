#pragma once

#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class Vh_GameController;
class Vh_pool;

/// The outfit pads and the outfit shop.
void AddOfferTemplates(Vh_pool& pool);

/// The pads of coils, slaps and outfits, and the handler of their rewards.
void AddMapOffers(Object& map, Vh_GameController& level);

}  // namespace Vannoch
