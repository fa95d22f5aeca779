/*
 * Runs the countdown of a fall panel and builds the strip that shows it. `AddFallStrip` sets
 * `panel.cooldown`, which `CountDown` writes to, so the strip has to exist before counting starts.
 */
#include "modes/shared/hud/fall_panel.h"

#include <algorithm>

#include "art/ui/hues.h"
#include "art/ui/theme.h"
#include "engine/async/time.h"
#include "hub/kit/input_keyboard.h"

namespace Shared {

bool FallPanel::CountDown() {
    if (!isCounting) return false;
    // Tested before the subtraction: with 0.01 left and a frame of 0.02, this call shows [0.00]
    // and returns false, and the next returns true.
    if (time <= 0) return true;
    time = std::max(time - Time::Delta(), 0.0f);
    cooldown->SetText(fmt::format("Oh no! You fell [{:.2f}]", time));
    return false;
}

FallStripParts AddFallStrip(FallPanel& panel, std::string_view outcome, const Place& revive) {
    using namespace Art;
    panel.UiElement().useBackground = false;
    Object& plate =
        Theme::AddSurface(panel.object(), "Plate", Place::Top({0, 30}, {860, 330}), Surface::Frame, Hue::Red).object();
    panel.cooldown =
        Theme::AddLabel(plate, "Cooldown", Place::TopStrip(90, {70, 18}), "", 64, Colors::White, Align::Left);
    Text& said = Theme::AddLabel(plate, "Outcome", Place::Top({0, 106}, {800, 56}), outcome, 38, Hue::Yellow);
    Button& button = *Theme::AddVideoButton(plate, "Revive", revive, "Revive").button;
    BindKey(button.object(), Key::Enter);
    return {plate, said, button};
}

}  // namespace Shared
