#include "modes/vannoch/player/melee_weapon.h"

#include "hub/game_manager.h"
#include "modes/shared/combat/slap_effect.h"
#include "modes/vannoch/player/player.h"

namespace Vannoch {

void Vh_MeleeWeapon::Setup(const RawSlapData& data) {
    effectType = WeaponLogicHelper::GetEffect(data.SlapType);
    SetActiveDamage(false);
}

void Vh_MeleeWeapon::SetActiveDamage(bool isActive) {
    if (isActive) hitTargets.clear();
    attackCollider->SetEnabled(isActive);
}

void Vh_MeleeWeapon::OnStrike(Collider& other) {
    const Ref<Object> target = other.object();
    if (std::ranges::count(hitTargets, target) > 0) return;

    if (const auto player = PlayerOf(other)) {
        player->playerHealth->TakeDamageShowEffect(effectType);
    } else if (const auto rival = target->Find<ISlapVictim>()) {
        rival->TakeDamage(effectType);
    } else {
        return;
    }
    hitTargets.push_back(target);
}

EffectType WeaponLogicHelper::GetEffect(SlapType id) {
    return Shared::SlapEffect(id);
}

const RawSlapData* WeaponLogicHelper::GetData(SlapType id) {
    return Hub().rawSlapData.Find(id);
}

Sprite WeaponLogicHelper::GetSlapIcon(SlapType id) {
    return Hub().commonSpriteCollection.GetSlapSprite(id);
}

}  // namespace Vannoch
