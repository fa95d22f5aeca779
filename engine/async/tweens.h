#pragma once

#include "engine/async/tween.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Engine {

class Transform;

/// Calls `set` with values from `from` to `to`. `set` belongs to `target`.
template <class T, class Setter>
Tween TweenValue(const Owner& target, T from, T to, float duration, Setter set) {
    return Tween(target, duration, [=] { return [=](float t) { set(LerpUnclamped(from, to, t)); }; });
}

/// Takes a property of `target` from where it is when the tween begins to `to`.
template <class Target, class Getter, class Setter, class T>
Tween TweenProperty(Target& target, Getter get, Setter set, T to, float duration) {
    return Tween(target, duration, [=, &target] {
        const T from = std::invoke(get, target);
        return [=, &target](float t) { std::invoke(set, target, LerpUnclamped(from, to, t)); };
    });
}

Tween MoveTo(Transform& target, Vec3 position, float duration);
Tween LocalMoveTo(Transform& target, Vec3 localPosition, float duration);
Tween ScaleTo(Transform& target, Vec3 scale, float duration);
Tween ScaleTo(Transform& target, float scale, float duration);

/// Along the shorter arc.
Tween RotateTo(Transform& target, Quat rotation, float duration);
Tween LocalRotateTo(Transform& target, Quat localRotation, float duration);

/// Hops to a point in `jumps` arcs, each `height` above the straight way. Linear unless set.
Tween JumpTo(Transform& target, Vec3 position, float height, int jumps, float duration);

/// Trembles about its local position, less and less, and ends where it began. `vibrato` is in swings a second.
Tween Shake(Transform& target, float duration, float strength = 0.1f, float vibrato = 20);

/// Swells by `punch` and springs back to the scale it had.
Tween PunchScale(Transform& target, Vec3 punch, float duration);

/// For anything with `color()` and `SetColor`.
template <class Target>
Tween ColorTo(Target& target, Color color, float duration) {
    return TweenProperty(target, &Target::color, &Target::SetColor, color, duration);
}

/// For anything with `alpha()` and `SetAlpha`.
template <class Target>
Tween FadeTo(Target& target, float alpha, float duration) {
    return TweenProperty(target, &Target::alpha, &Target::SetAlpha, alpha, duration);
}

/// For anything with `fill()` and `SetFill`.
template <class Target>
Tween FillTo(Target& target, float fill, float duration) {
    return TweenProperty(target, &Target::fill, &Target::SetFill, fill, duration);
}

}  // namespace Engine
