#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace Engine {

enum class ScrollAxis { Horizontal, Vertical };

/// A window on a larger child that a finger drags and flings. What is out of view is not drawn.
///
///     auto& view = AddWidget<ScrollView>(panel, "Shelf", Place::Fill(40));
///     view.content().Add<GridLayout>(Vec2{220, 260}, Vec2{16, 16});
class ScrollView final : public Widget, public IDragListener {
public:
    explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical) : axis(axis == ScrollAxis::Vertical) {}

    /// The child that moves, made on first use. It is as long as its layout needs; without one, set its size.
    Object& content();

    /// Units from the top or left end.
    float offset() const { return scrolled; }
    void SetOffset(float offset);
    float MaxOffset() const;

    /// Scrolls no further than it takes to show all of an item.
    void Reveal(const Rect& item);

    /// Moves by that many units, within its ends.
    void ScrollBy(float distance) { SetOffset(scrolled + distance); }

    Signal<> onScrolled;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnGrab(const PointerEvent& /*event*/) override { velocity = 0; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void MoveContent(float offset);
    Vec2 SpanOf(const Rect& item) const;

    const int axis;  // an index into a vector
    Ref<Rect> moved;
    float scrolled = 0;
    float velocity = 0;  // units a second
    float draggedThisFrame = 0;
    int draggingFinger = 0;
    bool dragging = false;
};

}  // namespace Engine
