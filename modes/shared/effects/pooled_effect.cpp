#include "modes/shared/effects/pooled_effect.h"

#include "art/effects/effects.h"
#include "modes/shared/pool/template_pool.h"

namespace Shared {

void PooledEffect::OnEnable() {
    if (isLoop || !seftDestroy) return;
    if (trail) trail->Clear();
    particleSystem->Play();
    RunRoutine(PlayOut());
}

void PooledEffect::SetInfo(Vec3 up) {
    transform().SetRotation(LookRotation(up) * Euler(90, 0, 0));
}

void PooledEffect::StopEmitting() {
    particleSystem->Stop(clearParticle ? StopMode::Clear : StopMode::LetFinish);
    if (trail) trail->Clear();
}

void PooledEffect::WaitAndDestroyEffect() {
    StopRoutines();
    RunRoutine(FadeAndLeave());
}

void PooledEffect::DestroyEffect() {
    transform().SetLocalScale(rootScale);
    ReturnToPool(object());
}

Task PooledEffect::PlayOut() {
    co_await Seconds(waitToDestroyTime);
    co_await FadeAndLeave();
}

Task PooledEffect::FadeAndLeave() {
    if (!clearParticle) {
        StopEmitting();
        co_await Seconds(waitToStopTime);
    }
    DestroyEffect();
}

void DressEffect(PooledEffect& effect, const EffectRecipe& recipe) {
    Object& look = effect.object().AddChild("Look");
    look.SetLocalScale(recipe.scale);
    effect.particleSystem = Art::AddEffect(look, recipe.name, recipe.turn);
    effect.waitToDestroyTime = recipe.seconds;
    effect.seftDestroy = recipe.seconds > 0;
}

Template<Component> HitEffectTemplate(Common::EffectType type, std::span<const char* const> names, float seconds) {
    const auto index = static_cast<std::size_t>(type);
    if (type == Common::EffectType::None || index >= names.size() || !*names[index]) return {};
    const EffectRecipe recipe{names[index], seconds};
    return {recipe.name, [recipe](Object& root) -> Component& {
                auto& effect = root.Add<PooledEffect>();
                DressEffect(effect, recipe);
                return effect;
            }};
}

}  // namespace Shared
