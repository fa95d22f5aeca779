/*
 * Remembers whom the current swing has hit: opening the box clears the list, and each landed
 * strike adds to it.
 */
#include "modes/shared/combat/slap_hit_box.h"

#include "modes/shared/combat/slap_effect.h"

namespace Shared {

void SlapHitBox::Setup(const Common::RawSlapData& data) {
    effectType = SlapEffect(data.SlapType);
    SetActiveDamage(false);
}

void SlapHitBox::SetActiveDamage(bool isActive) {
    if (isActive) hitTargets.clear();
    attackCollider->SetEnabled(isActive);
}

void SlapHitBox::OnStrike(Collider& other) {
    const Ref<Object> target = other.object();
    if (std::ranges::count(hitTargets, target) > 0) return;
    // A target that Hit refuses is not recorded, so a later contact in the same swing may try it
    // again.
    if (Hit(other, *target)) hitTargets.push_back(target);
}

}  // namespace Shared
