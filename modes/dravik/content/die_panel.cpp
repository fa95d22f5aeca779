#include "modes/dravik/hud/die_panel.h"

#include "hub/content/parts.h"
#include "hub/kit/input_keyboard.h"

namespace Dravik {

DiePanel& AddDiePanel(Object& parent, int sortingOrder) {
    auto& panel = AddPopUp<DiePanel>(parent, "DiePanel", sortingOrder);
    Object& plate = Shared::AddFallStrip(panel);
    Theme::AddLabel(plate, "Outcome", Place::Top({0, 106}, {800, 56}), "Watch a video to come back to the start", 38,
                    Hue::Yellow);
    Button& revive = *Theme::AddVideoButton(plate, "Revive", Place::BottomLeft({40, 24}, {380, 120}), "Revive").button;
    revive.onClick.Add(&panel, &DiePanel::OnGoBack);
    BindKey(revive.object(), Key::Enter);
    // Named as the way out of every other panel is, so that the playtest tool takes it as a player would.
    const auto again = Theme::AddButton(plate, "Continue", Place::BottomRight({40, 24}, {340, 120}), "Start again",
                                        Hue::Green, Icon("home"));
    again.button->onClick.Add(&panel, &DiePanel::OnSpawnDefault);
    panel.btnStartAgain = again.button->object();
    return panel;
}

}  // namespace Dravik
