#pragma once

#include <span>

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "hub/enums.h"
#include "modes/shared/shared.h"

namespace Shared {

/// Particles that play whenever they are taken from their pool, and go back to it by themselves. Their life is counted
/// in real time, so a pause does not hold them. One that rides on something (a rival, the player) goes back as soon
/// as that is switched off, as when it goes back to a pool of its own: it never comes out again with it, and if it
/// comes out within the same frame the effect stays dark until it has gone.
///
/// A caller may parent and scale it; it comes back from the pool with neither.
class PooledEffect : public Component {
public:
    Ref<ParticleSystem> particleSystem;
    Ref<TrailRenderer> trail;  // optional
    bool seftDestroy = true;   // off, or with `isLoop`: it stays until it is sent back
    bool isLoop = false;
    bool clearParticle = false;   // goes at once, without letting the last particles finish
    float waitToDestroyTime = 1;  // seconds of playing
    float waitToStopTime = 0.5f;  // seconds that the last particles get
    Vec3 rootScale{1};

    /// Turns its up axis along that direction by the shortest way.
    void SetInfo(Vec3 upDir);
    void StopEmitting();

    /// Ends it early, as its timer would.
    void WaitAndDestroyEffect();

    /// Back to its pool now, unparented and at its own size.
    void DestroyEffect();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeAndLeave();

    Tween ending;             // what sends it back, in real time
    bool leftBehind = false;  // switched off with what it rides on, and going back
};

struct EffectRecipe {
    std::string name;   // in data/art/effects.json
    float seconds = 1;  // 0: it stays until it is sent back
    Quat turn;          // undoes the turn that its users give it
    float scale = 1;
    bool clearParticle = false;  // goes the moment its time is out, its last particles with it
};

/// Gives `effect` its particles and its timer.
void DressEffect(PooledEffect& effect, const EffectRecipe& recipe);

template <std::derived_from<PooledEffect> Effect = PooledEffect>
Template<Effect> EffectTemplate(const EffectRecipe& recipe) {
    return {recipe.name, [recipe](Object& root) -> Effect& {
                auto& effect = root.Add<Effect>();
                DressEffect(effect, recipe);
                return effect;
            }};
}

/// The pooled effect of a kind of hit, named in `names` at the place of its number, and playing for `seconds`. None
/// for `None`, for a kind past the end of `names`, or for one whose name is empty.
Template<Component> HitEffectTemplate(Common::EffectType type, std::span<const char* const> names, float seconds);

}  // namespace Shared
