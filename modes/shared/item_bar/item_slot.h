#pragma once

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "modes/shared/shared.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Shared {

/// The look of one button of an item bar. A mode's own component beside it says what it shows and does.
class ItemSlot : public Component {
public:
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Object> activeMarker;
    Ref<Object> videoHolder;
    Ref<Text> videoText;

    /// The item's name lies over the foot of its icon; none is fine.
    void Show(Sprite sprite, std::string_view name);
    void ShowActive(bool isActive);

    /// For an item that is still locked.
    void ShowVideos(int watched, int needed);
    void HideVideos();
};

/// An empty row at the foot of the HUD, between the thumbs.
Object& AddItemBar(Object& hud);

inline constexpr float SlotSize = 96;  // units

/// Adds a slot to the end of the row. All are of one size, in units. The first ten have the keys 1 to 0.
ItemSlot& AddItemSlot(Object& bar, std::string name, Color color, float size = SlotSize);

/// The same, with the mode's own component on it, which a tap reaches through `onTap`.
template <class Item>
Item& AddItemSlot(Object& bar, std::string name, Color color, float size = SlotSize,
                  void (Item::*onTap)() = &Item::OnClick) {
    ItemSlot& look = AddItemSlot(bar, std::move(name), color, size);
    auto& item = look.object().Add<Item>();
    item.slot = look;
    look.button->onClick.Add(&item, onTap);
    return item;
}

}  // namespace Shared
