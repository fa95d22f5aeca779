#include "modes/ormund/world/effects/effect.h"

#include "engine/render/particle_system.h"
#include "modes/shared/pool/template_pool.h"

namespace Ormund {

void Effect::OnEnable() {
    if (isLoop || !seftDestroy) return;
    if (particleSystem) particleSystem->Play();
    Run(WaitToDestroy());
}

Task Effect::WaitToDestroy() {
    co_await Seconds(waitToDestroyTime);
    if (!clearParticle) {
        StopEmitting();
        co_await Seconds(waitToStopTime);
    }
    DestroyEffect();
}

void Effect::DestroyEffect() {
    object().SetParent(nullptr);
    transform().SetLocalScale(rootScale);
    Shared::ReturnToPool(Ref<Component>(*this));
}

void Effect::StopEmitting() {
    if (particleSystem) particleSystem->Stop(clearParticle ? StopMode::Clear : StopMode::LetFinish);
}

}  // namespace Ormund
