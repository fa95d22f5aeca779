/*
 * Shows slap effects on a rival and slides a body over several frames. `AddTo` creates the effects
 * once, and `Show` picks them by their position in the lists, so the order in both must match.
 */
#include "modes/shared/rivals/slap_reaction.h"

#include "art/effects/effects.h"
#include "engine/render/particle_system.h"

namespace Shared {

using Ormund::WeaponType;

SlapEffects SlapEffects::AddTo(Object& rival) {
    const auto hidden = [&](std::string_view name) {
        return Ref(Art::AddEffect(rival, name).object().SetActive(false));
    };
    return {{hidden("black_hole"), hidden("energy")}, {hidden("black_hole_burst"), hidden("energy_burst")}};
}

void SlapEffects::Show(WeaponType weapon) const {
    for (const auto* effects : {&fxHits, &fxHit2}) {
        // `None` matches neither weapon below, so `Hide` ends with both lists dark.
        for (const auto& effect : *effects) effect->SetActive(false);
        if (weapon == WeaponType::CosmicSlap) effects->at(0)->SetActive(true);
        if (weapon == WeaponType::InfinitySlap) effects->at(1)->SetActive(true);
    }
}

Task Slide(Transform& body, Vec3 offset, float seconds) {
    const Vec3 start = body.position();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        body.SetPosition(start + offset * (elapsed / seconds));
        co_await NextFrame();
    }
    // The loop stops short of the full offset. This lands exactly, and makes the whole move when
    // `seconds` is 0.
    body.SetPosition(start + offset);
}

}  // namespace Shared
