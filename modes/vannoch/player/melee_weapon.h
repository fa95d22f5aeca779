#pragma once

#include "engine/render/texture.h"
#include "hub/tables/tables.h"
#include "modes/shared/combat/slap_hit_box.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// What a slap does something to, other than the player. It is on the object that is tagged as a rival.
class ISlapVictim {
public:
    virtual void TakeDamage(EffectType effect) = 0;

protected:
    virtual ~ISlapVictim() = default;
};

/// The hit box on a slap's model: it knocks the player and whatever is an `ISlapVictim`.
class Vh_MeleeWeapon : public Shared::SlapHitBox {
    bool Hit(Collider& other, Object& target) override;
};

namespace WeaponLogicHelper {

EffectType GetEffect(SlapType id);

/// Null for a slap without a row.
const RawSlapData* GetData(SlapType id);
Sprite GetSlapIcon(SlapType id);

}  // namespace WeaponLogicHelper
}  // namespace Vannoch
