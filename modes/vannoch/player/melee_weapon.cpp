#include "modes/vannoch/player/melee_weapon.h"

#include "hub/game_manager.h"
#include "modes/shared/combat/slap_effect.h"
#include "modes/vannoch/player/player.h"

namespace Vannoch {

bool Vh_MeleeWeapon::Hit(Collider& other, Object& target) {
    if (const auto player = PlayerOf(other)) {
        player->playerHealth->TakeDamageShowEffect(effectType);
    } else if (const auto rival = target.Find<ISlapVictim>()) {
        rival->TakeDamage(effectType);
    } else {
        return false;
    }
    return true;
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
