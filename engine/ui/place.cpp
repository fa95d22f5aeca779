/*
 * Builds places from offsets and margins with the pivot where these are simplest to state, then
 * moves it to the middle through `WithPivot`.
 */
#include "engine/ui/place.h"

namespace Engine {

Place Place::At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return Place{anchor, anchor, anchor, offset, size}.WithPivot(Vec2(0.5f));
}

Place Place::Between(Vec2 anchorMin, Vec2 anchorMax, Margins margins) {
    return Place{anchorMin, anchorMax, {0, 0}, {margins.left, margins.bottom}, -margins.total()}.WithPivot(Vec2(0.5f));
}

Place Place::TopStrip(float height, Margins m) {
    // Both anchors lie on the edge, so the negative far margin supplies the height: 10 - (10 + 60)
    // is -60, negated to 60.
    return Between({0, 1}, {1, 1}, {m.left, m.top, m.right, -m.top - height});
}
Place Place::BottomStrip(float height, Margins m) {
    return Between({0, 0}, {1, 0}, {m.left, -m.bottom - height, m.right, m.bottom});
}
Place Place::LeftStrip(float width, Margins m) {
    return Between({0, 0}, {0, 1}, {m.left, m.top, -m.left - width, m.bottom});
}
Place Place::RightStrip(float width, Margins m) {
    return Between({1, 0}, {1, 1}, {-m.right - width, m.top, m.right, m.bottom});
}

Place Place::WithPivot(Vec2 newPivot) const {
    Place moved = *this;
    moved.pivot = newPivot;
    // Moving the pivot from 0 to 0.5 at an extra size of 100 adds 50.
    moved.position += (newPivot - pivot) * extraSize;
    return moved;
}

}  // namespace Engine
