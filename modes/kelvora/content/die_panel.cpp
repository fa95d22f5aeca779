#include "modes/kelvora/player/die_panel.h"

#include "hub/content/parts.h"
#include "hub/kit/input_keyboard.h"

namespace Kelvora {

// A strip at the top with no backdrop: after a long fall the player plays on beneath it.
DiePanel& AddDiePanel(Object& parent, int sortingOrder) {
    auto& panel = AddPopUp<DiePanel>(parent, "DiePanel", sortingOrder);
    panel.UiElement().useBackground = false;
    Object& plate =
        Theme::AddSurface(panel.object(), "Plate", Place::Top({0, 30}, {860, 330}), Surface::Frame, Hue::Red).object();
    // From the left, so that the words stand still while the digits run.
    panel.cooldown =
        Theme::AddLabel(plate, "Cooldown", Place::TopStrip(90, {70, 18}), "", 64, Colors::White, Align::Left);
    panel.outcome = Theme::AddLabel(plate, "Outcome", Place::Top({0, 106}, {800, 56}), "", 38, Hue::Yellow);

    Button& revive = *Theme::AddVideoButton(plate, "Revive", Place::Bottom({0, 30}, {420, 120}), "Revive").button;
    revive.onClick.Add(&panel, &DiePanel::OnGoBack);
    BindKey(revive.object(), Key::Enter);
    return panel;
}

}  // namespace Kelvora
