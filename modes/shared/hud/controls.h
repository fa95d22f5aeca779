#pragma once

#include "art/ui/theme.h"
#include "engine/input/input.h"
#include "hub/enums.h"
#include "modes/shared/shared.h"

// The buttons and figures that every mode's HUD is made of.
namespace Shared {

/// A round button for the right thumb, which shows the key that presses it.
Art::Theme::ButtonParts AddAction(Object& hud, std::string name, const Place& place, std::string_view icon, Color color,
                                  Key key);

/// A square button that opens a panel. Its name is its caption.
Art::Theme::ButtonParts AddMenuEntry(Object& hud, const std::string& name, const Place& place, std::string_view icon,
                                     Color color, Key key);

/// A shade over an action button, which covers as much of it as its fill says: none at first.
Image& AddCooldown(Object& button);

/// Runs the shade from full to empty over `seconds`; a time of 0 clears it at once.
void RunCooldown(Image& shade, float seconds);

/// The attack button of the slap worn now, with its icon and no cool-down; hidden for no slap. The hook is no slap
/// for these buttons: the modes that use them have none.
void ShowWornSlap(Object& button, Image& icon, Image& shade, Common::SlapType slap);

Text& AddCashCounter(Object& hud, std::string name, const Place& place);

/// "<name> has spawned!" across the banner: it grows in as it turns red, stays two seconds, fades and hides.
void AnnounceSpawn(Text& banner, std::string_view name);

/// Lets a tap call the panel's handler. Returns the button's object.
template <class Panel>
Object& OnClick(const Art::Theme::ButtonParts& parts, Panel& panel, void (Panel::*handler)()) {
    parts.button->onClick.Add(&panel, handler);
    return parts.button->object();
}

/// A panel over the whole of `parent` that dims nothing, so that play goes on beneath it.
template <std::derived_from<BaseUI> Panel>
Panel& AddOverlay(Object& parent, std::string name, int order) {
    auto& panel = AddPanel<Panel>(AddRect(parent, std::move(name)), order);
    panel.UiElement().useBackground = false;
    return panel;
}

}  // namespace Shared
