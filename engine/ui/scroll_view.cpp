/*
 * Scrolls a content child along one axis by drag, fling and spring. OnDrag moves the content at
 * once and adds up the steps; OnUpdate turns them into a speed while the finger drags, then lets
 * that speed run down and pulls the content back from beyond an end. MoveContent alone writes the
 * offset, moves the child and signals.
 */
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

constexpr float Friction = 3;            // of a fling, a second
constexpr float EndFriction = 30;        // the same beyond an end
constexpr float SpringRate = 14;         // back from beyond an end, a second
constexpr float Overpull = 0.35f;        // share of a drag beyond an end that the content follows
constexpr float VelocityRate = 25;       // how fast the fling's speed follows the finger's, a second
constexpr float SlowestFling = 15;       // units a second
constexpr float SettledDistance = 0.5f;  // units

// Exponential, so two half frames leave as much as one whole: at rate 14, 0.05 seconds leave about
// half.
float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

Object& ScrollView::content() {
    if (!moved) {
        const Place start = axis == 1 ? Place::TopStrip(0) : Place::LeftStrip(0);
        moved = Rect::Of(AddRect(object(), "Content", start.WithPivot({0, 1})));
        moved->SetFit(axis == 1 ? FitContent::Height : FitContent::Width);
    }
    return moved->object();
}

float ScrollView::MaxOffset() const {
    return moved ? std::max(moved->size()[axis] - rect().size()[axis], 0.0f) : 0;
}

void ScrollView::SetOffset(float offset) {
    velocity = 0;
    MoveContent(std::clamp(offset, 0.0f, MaxOffset()));
}

Vec2 ScrollView::SpanOf(const Rect& item) const {
    const Area area = (moved->ToScreen().Inverse() * item.ToScreen()).Bounds({{0, 0}, item.size()});
    // Vertical spans count from the top: in content 1000 high, an item from 700 to 800 gives 200
    // to 300.
    return axis == 1 ? moved->size().y - Vec2{area.max.y, area.min.y} : Vec2{area.min.x, area.max.x};
}

void ScrollView::Reveal(const Rect& item) {
    const Vec2 span = SpanOf(item);
    // The start wins for an item longer than the window. With a window of 400 at offset 0, an item
    // spanning 600 to 700 gives 300.
    SetOffset(std::min(std::max(scrolled, span[1] - rect().size()[axis]), span[0]));
}

void ScrollView::MoveContent(float offset) {
    if (std::exchange(scrolled, offset) == offset) return;
    Rect::Of(content()).SetPosition(axis == 1 ? Vec2{0, offset} : Vec2{-offset, 0});
    onScrolled();
}

void ScrollView::OnWake() {
    rect().clipsChildren = true;
}

void ScrollView::OnDisable() {
    // Left set, it would keep OnUpdate in its dragging branch after the view is enabled again.
    dragging = false;
    velocity = 0;
}

void ScrollView::OnUpdate() {
    const float dt = Time::UnscaledDelta();
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (dt > 0 && (dragging || dragged != 0)) {
        // A finger held still feeds in zeros, so the speed fades and a late lift flings little.
        velocity = Lerp(dragged / dt, velocity, Remaining(VelocityRate, dt));
        return;
    }
    if (velocity == 0 && scrolled == 0) return;

    const float next = scrolled + velocity * dt;
    const float within = std::clamp(next, 0.0f, MaxOffset());
    const float beyond = (next - within) * Remaining(SpringRate, dt);
    velocity *= Remaining(beyond == 0 ? Friction : EndFriction, dt);
    if (std::abs(velocity) < SlowestFling) velocity = 0;
    MoveContent(std::abs(beyond) < SettledDistance ? within : within + beyond);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    dragging = true;
    draggingFinger = event.fingerId;
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || event.fingerId != draggingFinger) return;
    const Vec2 delta = rect().ToScreen().Inverse().Direction(event.delta);
    const float wanted = axis == 1 ? delta.y : -delta.x;
    // The range takes in the present offset, so the way back from beyond an end is free. At 590 of
    // 600, a pull of 30 gives 10 free and 20 * 0.35 = 7 more, which ends at 607.
    const float free =
        std::clamp(scrolled + wanted, std::min(scrolled, 0.0f), std::max(scrolled, MaxOffset())) - scrolled;
    const float step = free + (wanted - free) * Overpull;
    draggedThisFrame += step;
    MoveContent(scrolled + step);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (event.fingerId == draggingFinger) dragging = false;
}

}  // namespace Engine
