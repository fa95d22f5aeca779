#include "modes/dravik/hud/die_panel.h"

#include "hub/content/parts.h"

namespace Dravik {

DiePanel& AddDiePanel(Object& parent, int sortingOrder) {
    auto& panel = AddPopUp<DiePanel>(parent, "DiePanel", sortingOrder);
    const auto strip =
        Shared::AddFallStrip(panel, "Watch a video to come back to the start", Place::BottomLeft({40, 24}, {380, 120}));
    strip.revive.onClick.Add(&panel, &DiePanel::OnGoBack);
    // Named as the way out of every other panel is, so that the playtest tool takes it as a player would.
    const auto again = Theme::AddButton(strip.plate, "Continue", Place::BottomRight({40, 24}, {340, 120}),
                                        "Start again", Hue::Green, Icon("home"));
    again.button->onClick.Add(&panel, &DiePanel::OnSpawnDefault);
    panel.btnStartAgain = again.button->object();
    return panel;
}

}  // namespace Dravik
