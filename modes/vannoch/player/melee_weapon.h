#pragma once

#include "engine/render/texture.h"
#include "hub/tables/tables.h"
#include "modes/shared/combat/weapon.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// What a slap does something to, other than the player. It is on the object that is tagged as a rival.
class ISlapVictim {
public:
    virtual void TakeDamage(EffectType effect) = 0;

protected:
    virtual ~ISlapVictim() = default;
};

/// The hit box on a slap's model. Each time it opens it hits everyone at most once, and never its wielder.
class Vh_MeleeWeapon : public Shared::Weapon {
public:
    EffectType effectType{};

    void Setup(const RawSlapData& data);
    void SetActiveDamage(bool isActive);

private:
    void OnStrike(Collider& other) override;

    std::vector<Ref<Object>> hitTargets;
};

namespace WeaponLogicHelper {

EffectType GetEffect(SlapType id);

/// Null for a slap without a row.
const RawSlapData* GetData(SlapType id);
Sprite GetSlapIcon(SlapType id);

}  // namespace WeaponLogicHelper
}  // namespace Vannoch
