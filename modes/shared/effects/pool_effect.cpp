/*
 * Runs the life of a pooled effect as coroutines. Enabling it starts play and a timer, the timer
 * leads to a fade or straight to DestroyEffect, and that hands it to ReturnToPool. With the
 * default times it plays for 1 second and fades for 0.5.
 */
#include "modes/shared/effects/pool_effect.h"

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace Shared {

void PoolEffect::OnEnable() {
    if (isLoop || !seftDestroy) return;
    if (trail) trail->Clear();
    if (particleSystem) particleSystem->Play();
    ending = Run(WaitToDestroy());
}

Task PoolEffect::WaitToDestroy() {
    co_await Seconds(waitToDestroyTime);
    if (clearParticle) {
        DestroyEffect();  // the pool's deactivation clears what is left
    } else {
        co_await FadeOut();
    }
}

void PoolEffect::WaitAndDestroyEffect() {
    // The running timer must end first, or it would go on beside this fade and return the effect a
    // second time.
    ending.Stop();
    ending = Run(FadeOut());
}

Task PoolEffect::FadeOut() {
    StopEmitting();
    co_await Seconds(waitToStopTime);
    DestroyEffect();
}

void PoolEffect::SetInfo(Vec3 upDir) {
    if (LengthSquared(upDir) < 1e-10f) return;
    const Vec3 up = transform().up();
    const Vec3 to = Normalized(upDir);
    const Vec3 axis = Cross(up, to);
    // A near-zero cross product means parallel directions and gives no usable axis, so the dot
    // product tells opposite from equal.
    const Quat turn = LengthSquared(axis) > 1e-10f ? AngleAxis(Angle(up, to), Normalized(axis))
                      : Dot(up, to) < 0            ? AngleAxis(180, Axis::Right)
                                                   : Quat{};
    transform().SetRotation(turn * transform().rotation());
}

void PoolEffect::DestroyEffect() {
    object().SetParent(nullptr);
    transform().SetLocalScale(rootScale);
    ReturnToPool();
}

void PoolEffect::StopEmitting() {
    if (particleSystem) particleSystem->Stop(clearParticle ? StopMode::Clear : StopMode::LetFinish);
    if (trail) trail->Clear();
}

}  // namespace Shared
