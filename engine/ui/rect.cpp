/*
 * Works out a rectangle's size, frame and transform when they are asked for. Extent gives one
 * axis, from canvas, screen, parent layout, content or anchors, and keeps the result until the
 * layout stamp changes. The frame adds the position within the parent, and ToScreen chains the
 * transforms up to the root. A setter that may alter a size must call NoteResized, or kept sizes
 * go stale.
 */
#include "engine/ui/rect.h"

#include "engine/render/screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_tree.h"
#include "engine/ui/text.h"

namespace Engine {

Rect::Rect(const Place& place) : placed(place), parts(std::make_unique<RectParts>()) {
    RectTree::NoteRelinked();
}

// Other rectangles hold raw pointers to this one as parent or child; the new stamp makes Parts
// link them again before it hands those out.
Rect::~Rect() {
    RectTree::NoteRelinked();
}

Rect& Rect::Of(Object& object) {
    const Ref<Rect> found = object.Find<Rect>();
    return found ? *found : object.Add<Rect>();
}

void Rect::SetPlace(const Place& place) {
    placed = place;
    RectTree::NoteResized();
}

void Rect::SetPosition(Vec2 position) {
    placed.position = position;  // no size depends on it
}

void Rect::SetSize(Vec2 size) {
    // The anchors' share is taken off: 300 wanted between anchors 0 and 1 of a 400 parent stores
    // -100.
    placed.extraSize = size - (placed.anchorMax - placed.anchorMin) * ParentSize();
    RectTree::NoteResized();
}

void Rect::SetFit(FitContent newFit) {
    fit = newFit;
    RectTree::NoteResized();
}

const Layout* Rect::Arranger() const {
    const Rect* parent = RectTree::Parts(*this).parent;
    return parent ? RectTree::Parts(*parent).layout.Get() : nullptr;
}

Vec2 Rect::ParentSize() const {
    const Rect* parent = RectTree::Parts(*this).parent;
    return parent ? parent->size() : Screen::SafeArea().size() / Canvas::PixelsPerUnit();
}

std::optional<float> Rect::ContentExtent(int axis) const {
    if (fit != FitContent::Both && fit != (axis == 0 ? FitContent::Width : FitContent::Height)) return std::nullopt;
    const RectParts& own = RectTree::Parts(*this);
    if (own.layout) return own.layout->ContentExtent(own.children, axis) + own.layout->padding.total()[axis];
    // Text gets unlimited room when its width is asked, and its own width when its height is, so
    // height depends on width and not the reverse.
    if (own.text) return own.text->PreferredSize(axis == 0 ? Infinity : Extent(0))[axis];
    return std::nullopt;
}

float Rect::NaturalExtent(int axis) const {
    return ContentExtent(axis).value_or(std::max(placed.extraSize[axis], 0.0f));
}

float Rect::Extent(int axis) const {
    RectParts& own = RectTree::Parts(*this);
    const auto workOut = [&] {
        if (own.worldCanvas) return own.worldCanvas->size[axis];
        if (placed.wholeScreen) return Screen::Size()[axis] / Canvas::PixelsPerUnit();
        if (const Layout* layout = Arranger()) {
            const auto imposed = layout->ImposedExtent(axis);
            return imposed ? *imposed : NaturalExtent(axis);
        }
        if (const auto content = ContentExtent(axis)) return *content;
        const float span = placed.anchorMax[axis] - placed.anchorMin[axis];
        // Asks the parent for this axis alone, where ParentSize would work out both. Anchors 0.25
        // and 0.75 of 400 with 20 extra give 220.
        return std::max(span * (own.parent ? own.parent->Extent(axis) : ParentSize()[axis]) + placed.extraSize[axis],
                        0.0f);
    };
    // The stamp is stored before the work, so a question that comes back round to this axis gets
    // the last size instead of recursing without end.
    if (const auto stamp = RectTree::LayoutStamp(); std::exchange(own.sizeStamp[axis], stamp) != stamp) {
        own.size[axis] = workOut();
    }
    return own.size[axis];
}

Vec2 Rect::size() const {
    return {Extent(0), Extent(1)};
}

Area Rect::frame() const {
    const Vec2 ownSize = size();
    Vec2 min;
    if (placed.wholeScreen) {
        min = RectTree::OverlayToScreen().Inverse()({0, 0});
    } else if (const Layout* layout = Arranger()) {
        // Arranger has just refreshed the links, so the parent can be read directly. One Arrange
        // per stamp serves all its items.
        RectParts& above = *parts->parent->parts;
        if (const auto stamp = RectTree::LayoutStamp(); std::exchange(above.itemsStamp, stamp) != stamp) {
            layout->Arrange(above.children);
        }
        min = parts->slot;
    } else {
        const Vec2 parentSize = ParentSize();
        const Vec2 unfitted = (placed.anchorMax - placed.anchorMin) * parentSize + placed.extraSize;
        // Growth by fitting goes away from the anchor: with anchors and pivot at 1 in a 400
        // parent, a height of 100 fitted to 150 puts the bottom at 250, and the top stays at 400.
        min = placed.anchorMin * parentSize + placed.position - placed.pivot * placed.extraSize +
              (unfitted - ownSize) * (placed.anchorMin + placed.anchorMax) * 0.5f;
    }
    return {min, min + ownSize};
}

Affine Rect::ToScreen() const {
    const RectParts& own = RectTree::Parts(*this);
    const Affine above = own.parent ? own.parent->ToScreen() : own.worldCanvas ? Affine{} : RectTree::OverlayToScreen();
    return above * RectTree::ToParent(*this);
}

Area Rect::ScreenArea() const {
    return ToScreen().Bounds({{0, 0}, size()});
}

Vec2 Rect::ScreenPosition() const {
    return ToScreen()(placed.pivot * size());
}

Object& AddRect(Object& parent, std::string name, const Place& place) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<Rect>(place);
    return object;
}

Tween SlideTo(Rect& rect, Vec2 position, float duration) {
    return TweenProperty(rect, &Rect::position, &Rect::SetPosition, position, duration);
}

Rect& Widget::rect() const {
    if (!ownRect) ownRect = Rect::Of(object());
    return *ownRect;
}

}  // namespace Engine
