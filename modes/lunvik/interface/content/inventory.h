#pragma once

#include "engine/ui/place.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

class UIMainManager;

/// The inventory, made on first use, with the HUD's use-weapon button and the button that opens it.
void AddInventory(UIMainManager& ui, Object& hud, const Place& useWeapon, const Place& inventory, int panelOrder);

/// Gold, snow and cups that fly to their counters.
void AddFlights(UIMainManager& ui, Object& hud);

/// The short notices, the mode's sound switches with the button beside the settings that opens them, the rate-us
/// panel and the offline notice.
void AddSmallPanels(UIMainManager& ui, Object& root);

}  // namespace Lunvik
