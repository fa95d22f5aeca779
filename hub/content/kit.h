#pragma once

#include "art/ui/theme.h"
#include "hub/kit/camera/touch_field.h"
#include "hub/kit/progress_reward.h"
#include "hub/kit/warning_panel.h"
#include "hub/shop/skin_item_base.h"

// Recipes for the pieces that modes take from the hub.
namespace Common {

class SharedItem;

/// The button "Settings" in the top right corner, 130 units square and 24 from the edges. Escape presses it.
Button& AddSettingsButton(Object& hud);

class CommonButtonSetting;

/// An on and off switch of about 210 by 96 units. Its object is the button; a click alone changes nothing.
CommonButtonSetting& AddSwitch(Object& parent, std::string name, const Place& place);

/// The look area: all of `parent`. Add it first, so that every control lies above it.
Pavrel::TouchField& AddTouchField(Object& parent);

/// A red banner near the top, hidden at first. It takes no touches.
Template<Lunvik::WarningPanel> WarningPanelTemplate(int sortingOrder = 100);

/// A card with the item's title: the dearer the item, the warmer its colour.
Art::Theme::CardParts AddShopCard(Object& grid, const SharedItem& item);

/// Makes `card` an item of a shop: the plates of `ISkinItem` go into its footer, and all of it is the returned button.
Button& DressShopCard(const Art::Theme::CardParts& card, ISkinItem& item);

/// Gives a ring's sprite, from `Level::ProgressRing` or a `Level::Pad`, either kind of fill.
template <std::derived_from<ProgressRing> Ring>
Ring& AddProgressRing(WorldSprite& sprite) {
    auto& ring = sprite.object().Add<Ring>();
    ring.sprite = sprite;
    return ring;
}

}  // namespace Common
