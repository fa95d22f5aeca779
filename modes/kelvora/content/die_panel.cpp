#include "modes/kelvora/player/die_panel.h"

#include "hub/content/parts.h"
#include "hub/kit/input_keyboard.h"
#include "modes/shared/hud/controls.h"

namespace Kelvora {

// After a long fall the player plays on beneath the strip.
DiePanel& AddDiePanel(Object& parent, int sortingOrder) {
    auto& panel = AddPopUp<DiePanel>(parent, "DiePanel", sortingOrder);
    Object& plate = Shared::AddFallStrip(panel);
    panel.outcome = Theme::AddLabel(plate, "Outcome", Place::Top({0, 106}, {800, 56}), "", 38, Hue::Yellow);

    Button& revive = *Theme::AddVideoButton(plate, "Revive", Place::Bottom({0, 30}, {420, 120}), "Revive").button;
    revive.onClick.Add(&panel, &DiePanel::OnGoBack);
    BindKey(revive.object(), Key::Enter);
    return panel;
}

}  // namespace Kelvora
