/*
 * Walks interface trees to list what is shown and to find what a finger touches. Parts is the gate
 * to a rectangle's remembered components and links: it refreshes them when a stamp has moved on,
 * so read them through it. Collect goes down from a root canvas, handing on transform, tint, clip
 * and touch flags, and fills a list that is then sorted from back to front; HitAt reads it from
 * the end. The list holds raw pointers, so it must not outlive a change to the tree.
 */
#include "engine/ui/rect_tree.h"

#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

constexpr float ItemOverhang = 40;  // units that a badge or a glow may stick out of a list's item

struct Versions {
    // Starts at 1 so that the stamp differs from the 0 in a fresh RectParts even when the
    // arrangement is 0.
    std::uint64_t links = 1;
    std::uint64_t sizes = 0;
    Vec2 screenSize{0};
    ScreenRect safeArea{};
};

// A sum of two counters shows every change only while neither goes down.
std::uint64_t LinkStamp() {
    return PerRun<Versions>().links + TheWorld().arrangement();
}

template <class T>
bool IsOn(const Ref<T>& component) {
    return component && component->enabled();
}

void FindComponents(const Object& object, RectParts& parts) {
    parts.canvas = object.Find<Canvas>();
    parts.worldCanvas = parts.canvas.As<WorldCanvas>();
    parts.group = object.Find<Group>();
    parts.layout = object.Find<Layout>();
    parts.text = object.Find<Text>();
    parts.button = object.Find<Button>();
    parts.graphics = object.FindAll<Graphic>();
    parts.listeners.clear();
    for (const auto& each : object.components()) {
        if (dynamic_cast<IPointerListener*>(each.get()) || dynamic_cast<IDragListener*>(each.get())) {
            parts.listeners.emplace_back(*each);
        }
    }
}

Rect* RectOn(const Object& object) {
    for (const auto& component : object.components()) {
        if (auto* rect = dynamic_cast<Rect*>(component.get())) return rect;
    }
    return nullptr;
}

// An inactive object is skipped with all below it. One without a rectangle is looked through: an
// icon inside a plain object under a panel becomes the panel's child.
void FindChildren(const Object& object, std::vector<Rect*>& children) {
    for (int i = 0; i < object.childCount(); ++i) {
        const Object& child = object.child(i);
        if (!child.activeSelf()) continue;
        if (Rect* rect = RectOn(child)) {
            children.push_back(rect);
        } else {
            FindChildren(child, children);
        }
    }
}

// A world canvas is a root, and so is a canvas with no other canvas above it, even when an object
// above has a rectangle.
Rect* FindParent(const Object& object, const RectParts& parts) {
    if (parts.worldCanvas) return nullptr;
    if (parts.canvas && !(object.parent() && object.parent()->FindInParents<Canvas>())) return nullptr;
    for (Ref<Object> above = object.parent(); above; above = above->parent()) {
        if (Rect* rect = RectOn(*above)) return rect;
    }
    return nullptr;
}

// Zero makes Collect drop the whole branch, which is how a disabled canvas hides its content. A
// disabled group counts as 1.
float OwnAlpha(const RectParts& parts) {
    if (parts.canvas && !parts.canvas->enabled()) return 0;
    return parts.effect.alpha * (IsOn(parts.group) ? parts.group->alpha() : 1);
}

// A graphic that takes touches blocks what lies behind it even without a listener beside it; the
// finger then goes to a listener further up, if there is one.
bool StopsFingers(const RectParts& parts) {
    return std::ranges::any_of(parts.listeners, IsOn<Component>) ||
           std::ranges::any_of(parts.graphics, [](const auto& each) { return IsOn(each) && each->takesTouches; });
}

// Stable, so that equal orders keep the order of the walk, with children in front of their parent.
void SortByOrder(std::vector<ShownRect>& shown) {
    if (!std::ranges::is_sorted(shown, {}, &ShownRect::order)) std::ranges::stable_sort(shown, {}, &ShownRect::order);
}

}  // namespace

void RectTree::NoteRelinked() {
    ++PerRun<Versions>().links;
}
void RectTree::NoteResized() {
    ++PerRun<Versions>().sizes;
}

// Takes in the link stamp, since a new parent or child can change sizes too.
std::uint64_t RectTree::LayoutStamp() {
    auto& versions = PerRun<Versions>();
    if (versions.screenSize != Screen::Size() || versions.safeArea != Screen::SafeArea()) {
        versions = {versions.links, versions.sizes + 1, Screen::Size(), Screen::SafeArea()};
    }
    return versions.sizes + LinkStamp();
}

RectParts& RectTree::Parts(const Rect& rect) {
    RectParts& parts = *rect.parts;
    // Most frames add no component anywhere, and then no rectangle need look at its object's.
    if (const auto stamp = TheWorld().componentChanges(); std::exchange(parts.componentStamp, stamp) != stamp) {
        const auto components = rect.object().components();
        // The rectangle is itself in this list, so back() has an element.
        if (parts.componentCount != components.size() || parts.lastComponent != components.back()->lifetime()) {
            if (parts.componentCount != 0) NoteRelinked();  // it may have gained a canvas or a layout
            parts.componentCount = components.size();
            parts.lastComponent = components.back()->lifetime();
            FindComponents(rect.object(), parts);
        }
    }
    // Comes after the components, because FindParent reads the canvases found above and
    // NoteRelinked may have moved this stamp.
    if (const auto stamp = LinkStamp(); std::exchange(parts.linkStamp, stamp) != stamp) Link(rect, parts);
    return parts;
}

void RectTree::Link(const Rect& rect, RectParts& parts) {
    parts.parent = FindParent(rect.object(), parts);
    parts.children.clear();
    FindChildren(rect.object(), parts.children);
}

Affine RectTree::ToParent(const Rect& rect) {
    const RectParts& parts = Parts(rect);
    if (parts.worldCanvas) return {.origin = parts.worldCanvas->size * -0.5f};

    const Object& object = rect.object();
    const float pressed = parts.button ? parts.button->CurrentScale() : 1;
    const Vec2 scale = Vec2(object.localScale()) * (parts.effect.scale * pressed);
    Affine turned{{scale.x, 0}, {0, scale.y}};
    if (object.localRotation() != Quat() || parts.effect.roll != 0) {
        const Quat rotation = object.localRotation() * AngleAxis(parts.effect.roll, Axis::Forward);
        turned = {Vec2(rotation * Axis::Right) * scale.x, Vec2(rotation * Axis::Up) * scale.y};
    }
    const Area frame = rect.frame();
    const Vec2 pivot = rect.placed.pivot * frame.size();
    // Keeps the pivot in place under scale and roll: a frame from 100 to 180 with pivot 0.5 and
    // scale 0.5 gets origin 100 + 40 - 20 = 120 and covers 120 to 160.
    turned.origin = frame.min + pivot + Vec2(object.localPosition()) + parts.effect.offset - turned.Direction(pivot);
    return turned;
}

Affine RectTree::OverlayToScreen() {
    const float scale = Canvas::PixelsPerUnit();
    return {{scale, 0}, {0, scale}, Screen::SafeArea().min};
}

void RectTree::Collect(Rect& rect, const ShownRect& above, Clipped clipped, std::vector<ShownRect>& shown) {
    const RectParts& parts = Parts(rect);
    // FindChildren lists world canvases too, so one met on the way down is left out here; Within
    // starts with no rectangle above and gets through.
    if (parts.worldCanvas && above.rect) return;
    ShownRect self = above;
    self.tint.a *= OwnAlpha(parts);
    if (self.tint.a <= 0) return;

    self.rect = &rect;
    self.parts = &parts;
    self.toScreen = above.toScreen * ToParent(rect);
    self.size = rect.size();
    // A scale of zero leaves no inverse, which HitAt needs.
    if (self.toScreen.Determinant() == 0) return;
    if (self.clip) {
        // Only marked, since a child may lie inside the clip though its parent does not. Under
        // Skip, a layout's item is dropped with all below it once it is further out than the
        // overhang: at scale 1, 30 units away is kept and 50 is not.
        self.clippedAway = !self.clip->Overlaps(self.Bounds());
        const Area reach{Vec2(-ItemOverhang), self.size + ItemOverhang};
        const bool isItem = static_cast<bool>(above.parts->layout);
        if (isItem && clipped == Clipped::Skip && !self.clip->Overlaps(self.toScreen.Bounds(reach))) return;
    }
    if (parts.canvas) {
        self.order = parts.canvas->ownOrder.value_or(self.order);
        self.takesTouches &= parts.canvas->takesTouches;
    }
    if (IsOn(parts.group)) {
        self.takesTouches &= parts.group->takesTouches;
        self.interactable &= parts.group->interactable;
    }
    if (parts.button && !parts.button->interactable()) self.tint = self.tint * parts.button->disabledTint;
    shown.push_back(self);

    // Set after the push, so the rectangle is not cut by its own bounds. A rolled one clips to the
    // upright box around it.
    if (rect.clipsChildren) self.clip = self.clip ? self.clip->Intersection(self.Bounds()) : self.Bounds();
    // By index: looking at a child may relink this rectangle, to the same children.
    for (std::size_t i = 0; i < parts.children.size(); ++i) Collect(*parts.children[i], self, clipped, shown);
}

std::vector<ShownRect> RectTree::Overlay(Clipped clipped) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Roster<Canvas>::All()) {
        const RectParts& parts = Parts(canvas->rect());
        if (!parts.parent && !parts.worldCanvas) roots.push_back(canvas);
    }
    std::ranges::sort(roots, {}, &Canvas::wakeNumber);

    std::vector<ShownRect> shown;
    for (Canvas* root : roots) Collect(root->rect(), {.toScreen = OverlayToScreen()}, clipped, shown);
    SortByOrder(shown);
    return shown;
}

std::vector<ShownRect> RectTree::Within(const WorldCanvas& canvas) {
    std::vector<ShownRect> shown;
    Collect(canvas.rect(), {}, Clipped::Skip, shown);
    SortByOrder(shown);
    return shown;
}

bool RectTree::IsReachable(const Object& object) {
    const Ref<Object> cover = Application::CoveringScreen();
    return !cover || object.IsWithin(*cover);
}

RectTree::Hit RectTree::HitAt(const std::vector<ShownRect>& shown, Vec2 pixel) {
    for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
        if (!each->takesTouches || (each->clip && !each->clip->Contains(pixel))) continue;
        // A button that gives under the finger must not slip out from under it.
        const float pressed = each->parts->button ? std::min(each->parts->button->CurrentScale(), 1.0f) : 1;
        const Vec2 pivot = each->rect->placed.pivot * each->size;
        // Undoes the shrinking: at scale 0.9, a finger 48 units from the middle pivot of a 100
        // wide button reads as 53.3, which is outside, and becomes 48 again. The min above leaves
        // an enlarged button its larger area.
        const Vec2 point = pivot + (each->toScreen.Inverse()(pixel) - pivot) * pressed;
        // A rectangle outside the covering screen is passed over, and the search goes on behind
        // it.
        if (Area{{0, 0}, each->size}.Contains(point) && StopsFingers(*each->parts) &&
            IsReachable(each->rect->object())) {
            return {each->rect->object(), each->interactable};
        }
    }
    return {};
}

}  // namespace Engine
