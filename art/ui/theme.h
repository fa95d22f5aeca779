#pragma once

#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "art/ui/two_state_look.h"
#include "engine/ui/ui.h"

/// The widgets that every panel is made of. Each adds a child to `parent` and returns what a panel may want to wire.
///
///     const auto window = Theme::AddWindow(root, "Rebirth", {1000, 700}, Hue::Pink, Icon("rebirth"));
///     panel.price = Theme::AddLabel(*window.body, "Price", Place::TopStrip(90), "", 60);
///     Theme::AddButton(*window.body, "Buy", Place::Bottom({0, 0}, {380, 120}), "Buy").button->onClick.Add(...);
namespace Art::Theme {

/// No touch target is smaller than this, in units.
inline constexpr float SmallestTarget = 88;

/// Bold and outlined: reads on anything. The size is in units, or in metres for world text.
TextStyle LabelStyle(float size, Color color = Colors::White, Align align = Align::Center);

Text& AddLabel(Object& parent, std::string name, const Place& place, std::string_view text, float size = 44,
               Color color = Colors::White, Align align = Align::Center);

/// Dark, wrapping text, for on paper.
Text& AddParagraph(Object& parent, std::string name, const Place& place, std::string_view text, float size = 40);

/// An icon or a portrait, as large as fits. Fingers pass through it.
Image& AddPicture(Object& parent, std::string name, const Place& place, Sprite sprite = {});

Image& AddSurface(Object& parent, std::string name, const Place& place, Surface surface, Color color);

/// A slowly turning sunburst, for behind a prize.
Image& AddRays(Object& parent, const Place& place, Color color = Hue::Yellow);

struct ButtonParts {
    Ref<Button> button;
    Ref<Image> plate;
    Ref<Text> label;  // empty when it has none
    Ref<Image> icon;  // the same
};

/// A label with an optional icon to its left. Pass " " for a label that is filled later; with none the icon is alone.
ButtonParts AddButton(Object& parent, std::string name, const Place& place, std::string_view label,
                      Color color = Hue::Green, Sprite icon = {});

/// Purple, with the video icon: it costs a rewarded video.
ButtonParts AddVideoButton(Object& parent, std::string name, const Place& place, std::string_view label);

/// A square of about 130 units for the edge of the HUD: a large icon over a caption.
ButtonParts AddMenuButton(Object& parent, std::string name, const Place& place, Sprite icon, std::string_view caption,
                          Color color = Hue::Blue);

/// A round button for the right thumb. `key` names its keyboard key in a corner.
ButtonParts AddActionButton(Object& parent, std::string name, const Place& place, Sprite icon, Color color = Hue::Blue,
                            std::string_view key = {});

/// The name of a keyboard key on a dark pill, hanging from the middle of the foot of a button's plate.
Image& AddKeyCap(Object& plate, std::string_view key);

/// The stick for the left thumb. It takes hold anywhere in the lower left of the screen, so add it before buttons.
Joystick& AddJoystick(Object& parent, std::string name);

struct WindowParts {
    Ref<Object> frame;
    Ref<Object> body;  // the paper: the window's size less 88 units in width and 164 in height
    Ref<Text> title;
    Ref<Button> close;  // named "Close", and pressed by Escape; deactivate it for a window that cannot be dismissed
};

/// In the middle of `parent`; up to 1800 by 1000 units fits every screen.
WindowParts AddWindow(Object& parent, std::string_view title, Vec2 size, Color color = Hue::Blue, Sprite icon = {});

struct SwitchParts {
    Ref<Button> button;
    Ref<TwoStateLook> look;  // the panel sets it; a click alone changes nothing
};

SwitchParts AddTab(Object& parent, std::string name, const Place& place, std::string_view label, Sprite icon = {});

/// An on and off switch, about 190 by 92 units.
SwitchParts AddToggle(Object& parent, std::string name, const Place& place);

struct BarParts {
    Ref<Object> root;
    Ref<Image> fill;
    Ref<Text> label;
};

BarParts AddBar(Object& parent, std::string name, const Place& place, Color color = Hue::Green);

struct CardParts {
    Ref<Object> root;
    Ref<Image> plate;
    Ref<Image> picture;
    Ref<Text> title;
    Ref<Object> footer;  // an empty strip for a button or a label; none when its height is 0
};

/// A picture under a title, for a grid. Add a `Button` to its root to make all of it one.
CardParts AddCard(Object& parent, std::string name, const Place& place, Color color = Hue::Blue,
                  float footerHeight = SmallestTarget);

struct RowParts {
    Ref<Object> root;
    Ref<Image> plate;
    Ref<Image> icon;  // empty when it has none
    Ref<Text> label;
    Ref<Text> value;  // at the right end; leave it empty to put a button there
};

RowParts AddRow(Object& parent, std::string name, const Place& place, std::string_view label, Sprite icon = {},
                Color color = Hue::Slate);

/// An icon and a figure on a dark pill, for the HUD. The pill is the text's parent.
Text& AddCounter(Object& parent, std::string name, const Place& place, Sprite icon, Color color = Colors::White);

/// A line of text on a dark pill. The pill is the text's parent.
Text& AddNotice(Object& parent, std::string name, const Place& place, std::string_view text = {},
                Color color = Hue::Shade);

/// A small pulsing marker on the parent's top right corner, such as "!" or "NEW". The marker is the text's parent.
Text& AddBadge(Object& parent, std::string_view text, Color color = Hue::Red);

/// Scrolling areas in a well. Add the items to `content()`.
ScrollView& AddGrid(Object& parent, std::string name, const Place& place, Vec2 cellSize);
ScrollView& AddList(Object& parent, std::string name, const Place& place, ScrollAxis axis = ScrollAxis::Vertical);

}  // namespace Art::Theme
