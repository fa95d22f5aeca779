#pragma once

#include "art/ui/theme.h"
#include "engine/input/input.h"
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

Text& AddCashCounter(Object& hud, std::string name, const Place& place);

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
