#pragma once

#include "hub/tables/tables.h"
#include "modes/shared/combat/weapon.h"

namespace Shared {

/// The hit box on a slap's model. Each time it opens it hits everyone at most once, and never its wielder.
class SlapHitBox : public Weapon {
public:
    Common::EffectType effectType{};

    void Setup(const Common::RawSlapData& data);
    void SetActiveDamage(bool isActive);

protected:
    /// Lands the slap on whoever owns that collider; false where it is nobody this slap can hurt.
    virtual bool Hit(Collider& other, Object& target) = 0;

private:
    void OnStrike(Collider& other) final;

    std::vector<Ref<Object>> hitTargets;
};

/// Holds one slap of the hub's table at a time and keeps its cool-down. The rivals have one too.
template <std::derived_from<SlapHitBox> HitBox>
class SlapHolder : public Component {
public:
    Ref<Transform> hand;         // every slap is held here
    bool isPlayerWeapon = true;  // it follows the equipped slap and updates the HUD
    double nextAttackTime = 0;   // game time

    bool IsAttackReady() const { return currentData && Time::Now() >= nextAttackTime; }

    /// Seconds; 0 without a slap.
    float GetCooldownDuration() const { return currentData ? static_cast<float>(currentData->CoolDown) : 0; }

    /// Null and empty without a slap.
    const Common::RawSlapData* GetCurrentWeaponData() const { return currentData; }
    Ref<HitBox> GetCurrentMeleeWeapon() const { return currentMeleeScript; }

protected:
    const Common::RawSlapData* currentData = nullptr;  // the hub's tables outlast every mode
    Ref<HitBox> currentMeleeScript;
};

}  // namespace Shared
