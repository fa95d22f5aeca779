#include "modes/kelvora/player/die_panel.h"

#include "hub/content/parts.h"
#include "modes/shared/hud/controls.h"

namespace Kelvora {

// After a long fall the player plays on beneath the strip.
DiePanel& AddDiePanel(Object& parent, int sortingOrder) {
    auto& panel = AddPopUp<DiePanel>(parent, "DiePanel", sortingOrder);
    const auto strip = Shared::AddFallStrip(panel, "", Place::Bottom({0, 30}, {420, 120}));
    panel.outcome = strip.outcome;
    strip.revive.onClick.Add(&panel, &DiePanel::OnGoBack);
    return panel;
}

}  // namespace Kelvora
