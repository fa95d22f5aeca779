/*
 * Answers what can be read, pressed and touched in the interface at this moment. Each query takes
 * its own list of shown rectangles from RectTree: Texts and Buttons include what is scrolled out
 * of view, while the area and touch queries work without it. Touches are resolved by hit-testing
 * and then looking for the nearest listener, so that a covered control is not reported as
 * reachable. ScrollIntoView acts on the scroll views above an object to bring it into reach.
 */
#include "engine/ui/inspection.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/drawing.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_tree.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"

namespace Engine::Inspection {
namespace {

Area ScreenArea() {
    return {{0, 0}, Screen::Size()};
}

/// On the screen, or where scrolling can bring it there.
std::vector<ShownRect> OnScreen() {
    auto shown = RectTree::Overlay(RectTree::Clipped::Include);
    std::erase_if(shown, [](const ShownRect& each) {
        // A rectangle with a clip stays even when its bounds lie off the screen; one without has
        // to overlap the screen.
        return !RectTree::IsReachable(each.rect->object()) || !(each.clip || each.Bounds().Overlaps(ScreenArea()));
    });
    return shown;
}

void AddTexts(const std::vector<ShownRect>& shown, bool inWorld, std::vector<VisibleText>& texts) {
    for (const ShownRect& each : shown) {
        const Ref<Text>& text = each.parts->text;
        if (!text || !text->enabled() || text->alpha() <= 0 || text->text().empty()) continue;
        texts.push_back({text->object(), text->PlainText(), inWorld});
    }
}

void AddWorldTexts(const View& view, std::vector<VisibleText>& texts) {
    for (const WorldText* text : Roster<WorldText>::All()) {
        if (Sight(*text, view)) texts.push_back({text->object(), text->PlainText(), true});
    }
    for (const WorldCanvas* canvas : Roster<WorldCanvas>::All()) {
        if (Sight(*canvas, view)) AddTexts(RectTree::Within(*canvas), true, texts);
    }
}

std::string LabelOf(const Button& button, const std::vector<VisibleText>& texts) {
    std::string label;
    for (const VisibleText& text : texts) {
        // Joined in the order of the list, so texts reading Buy and 100 under one button give Buy
        // 100. A button without texts gets an empty label.
        if (text.object->IsWithin(button.object())) label += (label.empty() ? "" : " ") + text.text;
    }
    return label;
}

Ref<Object> ListenerOf(const RectTree::Hit& hit) {
    const Ref<Component> listener = NearestListener<IPointerListener>(hit.object);
    // A hit that is not interactable has stopped the finger without an answer, so it counts as no
    // listener at all.
    return listener && hit.interactable ? Ref(listener->object()) : nullptr;
}

/// Where the buttons on the screen lie, as `Buttons` has them but for those scrolled out of view.
void AddButtonAreas(const std::vector<ShownRect>& shown, std::vector<Area>& areas) {
    for (const ShownRect& each : shown) {
        const Ref<Button>& button = each.parts->button;
        if (button && button->enabled() && RectTree::IsReachable(each.rect->object())) areas.push_back(each.Bounds());
    }
}

/// Where the texts and images that can be seen lie: those with nothing to show, or faded out, are left out, and so
/// are passing effects such as particles.
void AddShownAreas(const std::vector<ShownRect>& shown, std::vector<Area>& areas) {
    for (const ShownRect& each : shown) {
        if (each.tint.a <= 0 || !RectTree::IsReachable(each.rect->object())) continue;
        // One lasting graphic is enough for the rectangle to count, whatever else is drawn on it.
        const bool seen = std::ranges::any_of(each.parts->graphics, [&](const Ref<Graphic>& graphic) {
            if (!graphic || !graphic->IsActiveAndEnabled() || graphic->alpha() <= 0) return false;
            // Particles and such come and go: only what stays, a text or an image, is counted.
            if (const auto* text = dynamic_cast<const Text*>(graphic.Get())) return !text->text().empty();
            return dynamic_cast<const Image*>(graphic.Get()) != nullptr;
        });
        if (!seen) continue;
        // Only the part inside the clip counts: a text from 0 to 100 under a clip that begins at
        // 40 gives 40 to 100.
        const Area area = each.Bounds().Intersection(each.clip.value_or(ScreenArea()));
        if (!area.IsEmpty()) areas.push_back(area);
    }
}

}  // namespace

std::vector<VisibleText> Texts() {
    std::vector<VisibleText> texts;
    AddTexts(OnScreen(), false, texts);
    if (const auto camera = Camera::Main(); camera && !Application::CoveringScreen())
        AddWorldTexts(camera->view(), texts);
    return texts;
}

std::vector<VisibleButton> Buttons() {
    const auto shown = OnScreen();
    std::vector<VisibleText> texts;
    // Taken from the same list as the buttons, so that a button scrolled out of view still finds
    // its label.
    AddTexts(shown, false, texts);
    std::vector<VisibleButton> buttons;
    for (const ShownRect& each : shown) {
        const Ref<Button>& button = each.parts->button;
        if (!button || !button->enabled()) continue;
        // Both must agree: the state that the tree reports for the rectangle and the button's own
        // switch.
        buttons.push_back({button, LabelOf(*button, texts), each.Bounds(), each.interactable && button->interactable(),
                           each.clippedAway});
    }
    return buttons;
}

std::vector<Area> ButtonAndShownAreas() {
    const auto shown = RectTree::Overlay();
    std::vector<Area> areas;
    AddButtonAreas(shown, areas);
    AddShownAreas(shown, areas);
    return areas;
}

Ref<Object> HitAt(Vec2 pixel) {
    // Whatever stops the finger, whether or not anything listens there; ListenerAt goes on to the
    // object that would answer.
    return RectTree::HitAt(RectTree::Overlay(), pixel).object;
}

Ref<Object> ListenerAt(Vec2 pixel) {
    return ListenerOf(RectTree::HitAt(RectTree::Overlay(), pixel));
}

std::optional<Vec2> TouchPoint(Object& object) {
    const auto shown = RectTree::Overlay();
    // An object without a rectangle, or one that is not shown, matches nothing and has no touch
    // point.
    const auto own = std::ranges::find(shown, object.Find<Rect>().Get(), &ShownRect::rect);
    if (own == shown.end()) return std::nullopt;
    // The clip may itself reach past the edge of the screen, so the area is cut by both.
    const Area area = own->Bounds().Intersection(own->clip.value_or(ScreenArea())).Intersection(ScreenArea());
    if (area.IsEmpty()) return std::nullopt;

    constexpr float Tried[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};  // fractions of the way across, the middle first
    // Tries up to 25 points, row by row from the middle. For an area of 100x40 at (200, 100) the
    // first is (250, 120) and the next (230, 120).
    for (const float y : Tried) {
        for (const float x : Tried) {
            const Vec2 pixel = area.min + area.size() * Vec2{x, y};
            // The object itself must be the one that answers. Points covered by something else are
            // passed over, and an object whose touches go to a listener above it gets no point.
            if (ListenerOf(RectTree::HitAt(shown, pixel)) == Ref(object)) return pixel;
        }
    }
    return std::nullopt;
}

void ScrollIntoView(Object& object) {
    // Goes from the nearest parent outwards, so with nested scroll views the inner one reveals the
    // object before the outer one does.
    for (Ref<Object> above = object.parent(); above; above = above->parent()) {
        const Ref<ScrollView> view = above->Find<ScrollView>();
        // What belongs to a scroll view but lies outside its content does not move with it, so
        // there is nothing to reveal.
        if (view && object.IsWithin(view->content())) view->Reveal(Rect::Of(object));
    }
}

}  // namespace Engine::Inspection
