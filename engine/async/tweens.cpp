/*
 * Ready-made tweens for a Transform. Each gives Tween a `begin` that captures the starting pose
 * when the tween first shows, and returns the function that applies the progress to it. The target
 * is captured by reference, which holds because a tween stops playing once its target's lifetime
 * is over. Jumps, shakes and punches shape their own curve and so replace the default ease with a
 * linear one.
 */
#include "engine/async/tweens.h"

#include "engine/scene/transform.h"

namespace Engine {

Tween MoveTo(Transform& target, Vec3 position, float duration) {
    return TweenProperty(target, &Transform::position, &Transform::SetPosition, position, duration);
}

Tween LocalMoveTo(Transform& target, Vec3 localPosition, float duration) {
    return TweenProperty(target, &Transform::localPosition, &Transform::SetLocalPosition, localPosition, duration);
}

Tween ScaleTo(Transform& target, Vec3 scale, float duration) {
    const auto set = [](Transform& scaled, Vec3 value) { scaled.SetLocalScale(value); };
    return TweenProperty(target, &Transform::localScale, set, scale, duration);
}

Tween ScaleTo(Transform& target, float scale, float duration) {
    return ScaleTo(target, Vec3(scale), duration);
}

Tween RotateTo(Transform& target, Quat rotation, float duration) {
    return Tween(target, duration, [=, &target] {
        return [=, &target, from = target.rotation()](float t) { target.SetRotation(glm::slerp(from, rotation, t)); };
    });
}

Tween LocalRotateTo(Transform& target, Quat localRotation, float duration) {
    return Tween(target, duration, [=, &target] {
        return [=, &target, from = target.localRotation()](float t) {
            target.SetLocalRotation(glm::slerp(from, localRotation, t));
        };
    });
}

Tween JumpTo(Transform& target, Vec3 position, float height, int jumps, float duration) {
    const auto begin = [=, &target] {
        return [=, &target, from = target.position()](float t) {
            // `hop` runs from 0 to 1 within each jump, and 4 * hop * (1 - hop) is a parabola that
            // is 0 at both ends and 1 in the middle. With 2 jumps, t = 0.25 gives hop 0.5, the
            // full height.
            const float hop = Repeat(t * static_cast<float>(jumps), 1);
            target.SetPosition(LerpUnclamped(from, position, t) + Axis::Up * (4 * height * hop * (1 - hop)));
        };
    };
    return Tween(target, duration, begin).SetEase(Ease::Linear);
}

Tween Shake(Transform& target, float duration, float strength, float vibrato) {
    const auto begin = [=, &target] {
        return [=, &target, rest = target.localPosition()](float t) {
            // Three rates without a common beat, so that it reads as random and takes no random numbers.
            const Vec3 swing = glm::sin(Vec3{1, 1.31f, 0.77f} * (Pi * vibrato * duration * t));
            // The factor 1 - t brings the swing to 0 at the end, whatever the phase of the sines.
            target.SetLocalPosition(rest + swing * (strength * (1 - t)));
        };
    };
    return Tween(target, duration, begin).SetEase(Ease::Linear);
}

Tween PunchScale(Transform& target, Vec3 punch, float duration) {
    const auto begin = [=, &target] {
        return [=, &target, rest = target.localScale()](float t) {
            // One and a half sine periods that fade out: about +0.83 of the punch at t = 1/6, -0.5
            // at 1/2, +0.17 at 5/6, and 0 at the end.
            target.SetLocalScale(rest + punch * (std::sin(3 * Pi * t) * (1 - t)));
        };
    };
    return Tween(target, duration, begin).SetEase(Ease::Linear);
}

}  // namespace Engine
