/*
 * Builds the simplest widgets of the theme: text, pictures, surfaces and the pills made from them.
 * Text goes through AddWidget with a style, pictures and surfaces through AddWidget with a sprite,
 * and the counter, notice, badge and bar are put together from AddPill and AddLabel. Fidget is
 * added to those that move by themselves.
 */
#include "art/ui/theme.h"

namespace Art::Theme {
namespace {

/// Keeps a decoration moving for as long as it is shown.
class Fidget : public Component {
public:
    Fidget(float turnRate, float pulse) : turnRate(turnRate), pulse(pulse) {}

private:
    void OnUpdate() override {
        // Rotation and scale are worked out afresh from the total time, so they overwrite whatever
        // else sets them on this object. A pulse of 0.07 swings the scale between 0.93 and 1.07
        // about once a second.
        time += Time::UnscaledDelta();
        transform().SetLocalRotation(Euler(0, 0, -turnRate * time));
        transform().SetLocalScale(1 + pulse * std::sin(6 * time));
    }

    float turnRate;  // degrees a second
    float pulse;     // share of its size
    float time = 0;
};

Image& AddPill(Object& parent, std::string name, const Place& place, Color color) {
    Image& pill = AddSurface(parent, std::move(name), place, Surface::Pill, color);
    // Pills are decoration, so a touch on one is left for what lies beneath.
    pill.takesTouches = false;
    return pill;
}

}  // namespace

TextStyle LabelStyle(float size, Color color, Align align) {
    return {.size = size,
            .color = color,
            .align = align,
            .outline = 0.11f,
            .outlineColor = Hue::Ink,
            .shadow = {0, -0.06f},
            .shadowColor = Hue::Ink};
}

Text& AddLabel(Object& parent, std::string name, const Place& place, std::string_view text, float size, Color color,
               Align align) {
    return AddWidget<Text>(parent, std::move(name), place, text, LabelStyle(size, color, align));
}

Text& AddParagraph(Object& parent, std::string name, const Place& place, std::string_view text, float size) {
    return AddWidget<Text>(parent, std::move(name), place, text,
                           TextStyle{.size = size, .color = Hue::Ink, .weight = FontWeight::Bold, .wrap = true});
}

Image& AddPicture(Object& parent, std::string name, const Place& place, Sprite sprite) {
    auto& image = AddWidget<Image>(parent, std::move(name), place, std::move(sprite));
    image.keepAspect = true;
    image.takesTouches = false;
    return image;
}

Image& AddSurface(Object& parent, std::string name, const Place& place, Surface surface, Color color) {
    // Unlike AddPill, this leaves `takesTouches` as the widget has it.
    return AddWidget<Image>(parent, std::move(name), place, SurfaceSprite(surface), color);
}

Image& AddRays(Object& parent, const Place& place, Color color) {
    // Made as a picture rather than a surface, to keep its aspect and let touches through; the
    // colour therefore has to be set afterwards.
    Image& rays = AddPicture(parent, "Rays", place, SurfaceSprite(Surface::Rays));
    rays.SetColor(color);
    rays.object().Add<Fidget>(25.0f, 0.0f);
    return rays;
}

Text& AddCounter(Object& parent, std::string name, const Place& place, Sprite icon, Color color) {
    // Every inner size follows from this height, so `place` must carry it in `extraSize`. A height
    // of 80 gives an icon of 100, text of 49.6, and insets of 96 and 28 around the text.
    const float height = place.extraSize.y;
    // The name is copied here, before it is moved into the label: the text bears the plain name,
    // the pill the longer one.
    Object& pill = AddPill(parent, name + "Counter", place, Hue::Shade).object();
    AddPicture(pill, "Icon", Place::Left({-height * 0.15f, 0}, Vec2(height * 1.25f)), std::move(icon));
    return AddLabel(pill, std::move(name), Place::Fill({height * 1.2f, 0, height * 0.35f, 0}), "0", height * 0.62f,
                    color, Align::Left);
}

Text& AddNotice(Object& parent, std::string name, const Place& place, std::string_view text, Color color) {
    // Here the pill bears the given name and the text is just "Text", the reverse of AddCounter.
    return AddLabel(AddPill(parent, std::move(name), place, color).object(), "Text", Place::Fill({36, 6}), text, 48);
}

Text& AddBadge(Object& parent, std::string_view text, Color color) {
    // "!" would need 48 and gets the least width, 52, as wide as it is high; "NEW" gets 100. The
    // width is set once, so longer text put in later does not widen the badge.
    const Vec2 size{std::max(52.0f, 26.0f * static_cast<float>(text.size()) + 22), 52};
    Object& rim = AddPill(parent, "Badge", Place::TopRight({-14, -14}, size), Hue::Ink).object();
    // On the rim, so that the face and the text, its children, pulse along with it.
    rim.Add<Fidget>(0.0f, 0.07f);
    AddPill(rim, "Face", Place::Fill(5), color);
    return AddLabel(rim, "Text", Place::Fill({8, 2}), text, 30);
}

BarParts AddBar(Object& parent, std::string name, const Place& place, Color color) {
    Object& root = AddPill(parent, std::move(name), place, Hue::Ink).object();
    AddPill(root, "Track", Place::Fill(6), Hue::Slate);
    // The same inset as the track, so the fill starts out covering it entirely; showing a smaller
    // share is up to the caller, through the returned `fill`.
    Image& fill = AddPill(root, "Fill", Place::Fill(6), color);
    return {root, fill, AddLabel(root, "Label", Place::Fill({20, 4}), "", 36)};
}

}  // namespace Art::Theme
