#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/affine.h"
#include "engine/ui/place.h"

namespace Engine {

class Layout;
struct RectParts;

/// The axes along which a rectangle takes the size of its content: its layout, or else its text.
/// It grows away from the edge that it is anchored to.
enum class FitContent { None, Width, Height, Both };

/// The rectangle of an interface object. It is worked out when someone asks, so changing it costs nothing.
///
/// The object's own local position, scale and roll apply on top, about the pivot. They are normally none, which
/// leaves them free for `ScaleTo`, `PunchScale`, `Shake` and `LocalMoveTo`.
class Rect final : public BuiltInComponent {
public:
    explicit Rect(const Place& place = {});
    ~Rect() override;

    /// The rectangle of that object; one that fills the parent is added when it has none.
    static Rect& Of(Object& object);

    const Place& place() const { return placed; }
    void SetPlace(const Place& place);

    /// The pivot's offset from the anchors. It has no effect inside a layout.
    Vec2 position() const { return placed.position; }
    void SetPosition(Vec2 position);

    /// After anchors, layout and fitting.
    Vec2 size() const;
    void SetSize(Vec2 size);

    void SetFit(FitContent fit);

    /// Its unscaled area, measured from the bottom left of its parent.
    Area frame() const;

    /// The bounds of its corners in pixels.
    Area ScreenArea() const;

    /// Its pivot in pixels.
    Vec2 ScreenPosition() const;

    /// From units measured from its own bottom left to pixels; on a world canvas, to that canvas's units.
    Affine ToScreen() const;

    /// A pixel in units measured from its own bottom left.
    Vec2 FromScreen(Vec2 pixel) const { return ToScreen().Inverse()(pixel); }

    /// Nothing below it is drawn or touched outside its bounds.
    bool clipsChildren = false;

private:
    friend class Layout;
    friend class RectTree;

    float Extent(int axis) const;
    float NaturalExtent(int axis) const;
    std::optional<float> ContentExtent(int axis) const;
    Vec2 ParentSize() const;
    const Layout* Arranger() const;

    Place placed;
    FitContent fit = FitContent::None;
    std::unique_ptr<RectParts> parts;
};

/// A new interface object under `parent`.
Object& AddRect(Object& parent, std::string name, const Place& place = {});

/// A new interface object with one widget: `AddWidget<Image>(panel, "Icon", Place::Center({96, 96}), sprite)`.
template <class T, class... Args>
T& AddWidget(Object& parent, std::string name, const Place& place, Args&&... args) {
    return AddRect(parent, std::move(name), place).Add<T>(std::forward<Args>(args)...);
}

/// Tweens `Rect::position`.
Tween SlideTo(Rect& rect, Vec2 position, float duration);

/// The base of the components that live on a rectangle.
class Widget : public BuiltInComponent {
public:
    Rect& rect() const;

private:
    mutable Ref<Rect> ownRect;
};

}  // namespace Engine
