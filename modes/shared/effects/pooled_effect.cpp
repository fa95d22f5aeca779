#include "modes/shared/effects/pooled_effect.h"

#include "art/effects/effects.h"
#include "modes/shared/pool/template_pool.h"

namespace Shared {

void PooledEffect::OnEnable() {
    if (leftBehind) {
        // What it rode on is back before it has gone: what played then is over.
        StopEmitting();
        if (particleSystem) particleSystem->Clear();
        return;
    }
    if (isLoop || !seftDestroy) return;
    if (trail) trail->Clear();
    if (particleSystem) particleSystem->Play();
    ending.Kill();
    ending = After(waitToDestroyTime, [this] {
        if (clearParticle) return DestroyEffect();  // the pool's deactivation clears what is left
        FadeAndLeave();
    });
}

void PooledEffect::OnDisable() {
    StopEmitting();
    if (!object().activeSelf()) {
        ending.Kill();  // it is going back, whoever sent it
        return;
    }
    // Switched off with what it rides on. It cannot leave in the middle of that, so it goes at the next frame, and
    // is not there when its carrier comes out of its pool again. One that its user ends is left to its user.
    if (isLoop || !seftDestroy || leftBehind) return;
    leftBehind = true;
    ending.Kill();
    ending = After(0, [this] { DestroyEffect(); });
}

void PooledEffect::SetInfo(Vec3 upDir) {
    if (LengthSquared(upDir) < 1e-10f) return;
    const Vec3 up = transform().up();
    const Vec3 to = Normalized(upDir);
    const Vec3 axis = Cross(up, to);
    const Quat turn = LengthSquared(axis) > 1e-10f ? AngleAxis(Angle(up, to), Normalized(axis))
                      : Dot(up, to) < 0            ? AngleAxis(180, Axis::Right)
                                                   : Quat{};
    transform().SetRotation(turn * transform().rotation());
}

void PooledEffect::StopEmitting() {
    if (particleSystem) particleSystem->Stop(clearParticle ? StopMode::Clear : StopMode::LetFinish);
    if (trail) trail->Clear();
}

void PooledEffect::WaitAndDestroyEffect() {
    ending.Kill();
    if (clearParticle) return DestroyEffect();
    FadeAndLeave();
}

void PooledEffect::FadeAndLeave() {
    StopEmitting();
    ending = After(waitToStopTime, [this] { DestroyEffect(); });
}

void PooledEffect::DestroyEffect() {
    ending.Kill();
    leftBehind = false;
    transform().SetLocalScale(rootScale);
    ReturnToPool(object());  // deactivated first, then unparented, so that it never shows at its carrier's place
}

void DressEffect(PooledEffect& effect, const EffectRecipe& recipe) {
    Object& look = effect.object().AddChild("Look");
    look.SetLocalScale(recipe.scale);
    effect.particleSystem = Art::AddEffect(look, recipe.name, recipe.turn);
    effect.waitToDestroyTime = recipe.seconds;
    effect.seftDestroy = recipe.seconds > 0;
    effect.clearParticle = recipe.clearParticle;
}

Template<Component> HitEffectTemplate(Common::EffectType type, std::span<const char* const> names, float seconds) {
    const auto index = static_cast<std::size_t>(type);
    if (type == Common::EffectType::None || index >= names.size() || !*names[index]) return {};
    // A hit's life is its whole stay out of the pool: when it is over the effect is gone, with nothing left to fade.
    const EffectRecipe recipe{.name = names[index], .seconds = seconds, .clearParticle = true};
    return {recipe.name, [recipe](Object& root) -> Component& {
                auto& effect = root.Add<PooledEffect>();
                DressEffect(effect, recipe);
                return effect;
            }};
}

}  // namespace Shared
