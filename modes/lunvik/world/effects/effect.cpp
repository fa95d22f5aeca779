#include "modes/lunvik/world/effects/effect.h"

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "modes/lunvik/world/pool.h"

namespace Lunvik {

void Effect::OnEnable() {
    if (isLoop || !seftDestroy) return;
    if (trail) trail->Clear();
    if (particleSystem) particleSystem->Play();
    ending = Run(WaitToDestroy());
}

Task Effect::WaitToDestroy() {
    co_await Seconds(waitToDestroyTime);
    if (clearParticle) {
        DestroyEffect();  // the pool's deactivation clears what is left
    } else {
        co_await FadeOut();
    }
}

void Effect::WaitAndDestroyEffect() {
    ending.Stop();
    ending = Run(FadeOut());
}

Task Effect::FadeOut() {
    StopEmitting();
    co_await Seconds(waitToStopTime);
    DestroyEffect();
}

// Its up turns to that direction by the shortest way.
void Effect::SetInfo(Vec3 upDir) {
    if (LengthSquared(upDir) < 1e-10f) return;
    const Vec3 up = transform().up();
    const Vec3 to = Normalized(upDir);
    const Vec3 axis = Cross(up, to);
    const Quat turn = LengthSquared(axis) > 1e-10f ? AngleAxis(Angle(up, to), Normalized(axis))
                      : Dot(up, to) < 0            ? AngleAxis(180, Axis::Right)
                                                   : Quat{};
    transform().SetRotation(turn * transform().rotation());
}

void Effect::DestroyEffect() {
    object().SetParent(nullptr);
    transform().SetLocalScale(rootScale);
    Pool().DestroyEffect(effectType, *this);
}

void Effect::StopEmitting() {
    if (particleSystem) particleSystem->Stop(clearParticle ? StopMode::Clear : StopMode::LetFinish);
    if (trail) trail->Clear();
}

}  // namespace Lunvik
