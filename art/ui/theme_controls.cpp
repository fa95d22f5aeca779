/*
 * Builds the controls a player presses: buttons, tabs, toggles, key caps and the joystick. The
 * button builders start from a blank button, a surface with a Button on the same object, and add
 * an icon and a label to it. Tabs and toggles also carry a TwoStateLook, which paints its plate
 * when it wakes and again at each SetOn. Optional parts stay unset when the caller gives no icon
 * or text.
 */
#include "art/ui/tab_labels.h"
#include "art/ui/theme.h"

namespace Art::Theme {
namespace {

/// A plate's face lies above its lip.
constexpr Margins Face{18, 8, 18, 18};

ButtonParts AddBlankButton(Object& parent, std::string name, const Place& place, Surface surface, Color color) {
    Image& plate = AddSurface(parent, std::move(name), place, surface, color);
    return {plate.object().Add<Button>(), plate};
}

// The look paints through `plate` as soon as it wakes, so plate and colours must be in place by
// then. Callers therefore do this inside `Build`.
TwoStateLook& AddLook(Image& plate, Color onColor, Color offColor) {
    auto& look = plate.object().Add<TwoStateLook>();
    look.plate = plate;
    look.onColor = onColor;
    look.offColor = offColor;
    return look;
}

}  // namespace

ButtonParts AddButton(Object& parent, std::string name, const Place& place, std::string_view label, Color color,
                      Sprite icon) {
    ButtonParts parts = AddBlankButton(parent, std::move(name), place, Surface::Plate, color);
    Object& root = parts.plate->object();
    // Icon and text sizes follow the height asked for, within limits. A place 200 high counts as
    // 130: the icon is 80.6 wide, the text size 54.6, and the label's left margin 18 + 80.6 + 4 =
    // 102.6.
    const float height = std::clamp(place.extraSize.y, SmallestTarget, 130.0f);
    const float iconWidth = icon ? height * 0.62f : 0;
    if (icon) {
        // An icon without a label gets the whole face; next to a label it keeps to a strip at the
        // left.
        const Place iconPlace = label.empty() ? Place::Fill(Face) : Place::LeftStrip(iconWidth, Face);
        parts.icon = AddPicture(root, "Icon", iconPlace, std::move(icon));
    }
    if (!label.empty()) {
        const Margins margins{Face.left + iconWidth + 4, Face.top, Face.right + 4, Face.bottom};
        parts.label = AddLabel(root, "Label", Place::Fill(margins), label, height * 0.42f);
    }
    return parts;
}

ButtonParts AddVideoButton(Object& parent, std::string name, const Place& place, std::string_view label) {
    return AddButton(parent, std::move(name), place, label, Hue::Purple, Icon("video"));
}

ButtonParts AddMenuButton(Object& parent, std::string name, const Place& place, Sprite icon, std::string_view caption,
                          Color color) {
    ButtonParts parts = AddBlankButton(parent, std::move(name), place, Surface::Plate, color);
    Object& root = parts.plate->object();
    // A caption raises the icon's bottom margin from 20 to 28 to make room for the strip below it.
    parts.icon = AddPicture(root, "Icon", Place::Fill({14, 10, 14, caption.empty() ? 20.0f : 28.0f}), std::move(icon));
    if (!caption.empty()) parts.label = AddLabel(root, "Label", Place::BottomStrip(42, {-8, -6}), caption, 31);
    return parts;
}

ButtonParts AddActionButton(Object& parent, std::string name, const Place& place, Sprite icon, Color color,
                            std::string_view key) {
    ButtonParts parts = AddBlankButton(parent, std::move(name), place, Surface::Knob, color);
    Object& root = parts.plate->object();
    // Anchors are shares of the plate, so the icon takes 60% of it each way at any size.
    parts.icon = AddPicture(root, "Icon", Place::Between({0.2f, 0.24f}, {0.8f, 0.84f}), std::move(icon));
    if (!key.empty()) AddKeyCap(root, key);
    return parts;
}

Image& AddKeyCap(Object& plate, std::string_view key) {
    // The width grows with the text: "E" gives 28 + 16 = 44, "Esc" gives 28 + 48 = 76.
    const Vec2 size{28 + 16 * static_cast<float>(key.size()), 40};
    Image& cap = AddSurface(plate, "Key", Place::Bottom({0, -14}, size), Surface::Pill, Hue::Ink);
    AddLabel(cap.object(), "Text", Place::Fill({8, 0}), key, 24);
    return cap;
}

Joystick& AddJoystick(Object& parent, std::string name) {
    // The stick's own object spans 40% of the parent's width and 60% of its height, far more than
    // the disc drawn in it. `name` is used twice here, so it is not moved.
    auto& stick = AddWidget<Joystick>(parent, name, Place::Between({0, 0}, {0.4f, 0.6f}), name);
    Image& base = AddSurface(stick.object(), "Base", Place::BottomLeft({130, 80}, {280, 280}), Surface::Disc,
                             Hue::Ink.WithAlpha(0.3f));
    AddSurface(base.object(), "Rim", Place::Fill(), Surface::Ring, Colors::White.WithAlpha(0.75f));
    stick.base = base.rect();
    // The knob is a child of the base, so its position is relative to the base and it follows when
    // the base moves.
    stick.knob = AddSurface(base.object(), "Knob", Place::Center({132, 132}), Surface::Knob, Colors::White).rect();
    return stick;
}

SwitchParts AddTab(Object& parent, std::string name, const Place& place, std::string_view label, Sprite icon) {
    SwitchParts parts;
    Build([&] {
        const ButtonParts tab = AddButton(parent, std::move(name), place, label, Hue::Slate, std::move(icon));
        // The look shares the button's plate, so its colours replace the one given to AddButton.
        parts = {tab.button, AddLook(*tab.plate, Hue::Orange, Hue::Slate.Lighter(0.2f))};
    });
    return parts;
}

// Finds the largest size at which every label fits its tab, then gives it to all; two passes are
// needed because the smallest is known only at the end. A label of size 42 that needs 200 by 50 in
// a room of 150 by 60 allows min(42, 31.5, 50.4) = 31.5. Labels never grow, so a second call with
// wider tabs does not enlarge them again.
void SetTabLabelsToOneSize(std::span<const SwitchParts> tabs, Vec2 tabSize) {
    std::vector<Ref<Text>> labels;
    float size = Infinity;
    for (const SwitchParts& tab : tabs) {
        const Ref<Text> label = tab.button->object().FindInChildren<Text>();
        // Tabs with an icon alone have no text and don't count. If no tab has any, `size` stays
        // infinite but is applied to nothing.
        if (!label) continue;
        // A label that fills its tab less some margins has a negative `extraSize`, so the sum is
        // the tab without those margins.
        const Vec2 room = tabSize + Rect::Of(label->object()).place().extraSize;
        const Vec2 needed = label->PreferredSize();
        size = std::min({size, label->style().size, label->style().size * room.x / needed.x,
                         label->style().size * room.y / needed.y});
        labels.push_back(label);
    }
    for (const auto& label : labels) {
        TextStyle style = label->style();
        style.size = size;
        label->SetStyle(style);
    }
}

SwitchParts AddToggle(Object& parent, std::string name, const Place& place) {
    const float height = place.extraSize.y;
    const ButtonParts rim = AddBlankButton(parent, std::move(name), place, Surface::Pill, Hue::Ink);
    Object& root = rim.plate->object();
    SwitchParts parts{rim.button};
    Build([&] {
        // The look goes on the track, not on the rim that holds the button, so the rim keeps its
        // ink colour in both states.
        parts.look = AddLook(AddSurface(root, "Track", Place::Fill(6), Surface::Pill, {}), Hue::Green, Hue::Gray);
        parts.look->knob = AddSurface(root, "Knob", Place::Center(Vec2(height)), Surface::Knob, Colors::White).object();
        // Travel counts from the middle: a toggle of 160 by 80 has a knob 80 wide that moves 40
        // either way, flush with the ends. This needs a place with a fixed size.
        parts.look->knobTravel = (place.extraSize.x - height) / 2;
    });
    return parts;
}

}  // namespace Art::Theme
