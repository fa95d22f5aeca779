#pragma once

#include "engine/render/texture.h"
#include "hub/tables/tables.h"
#include "modes/pavrel/pavrel.h"
#include "modes/shared/combat/weapon.h"

namespace Pavrel {

/// The hit box on a slap's model. Each swing it hits everyone at most once, and never its wielder.
class MeleeWeapon : public Shared::Weapon {
public:
    EffectType effectType{};

    void Setup(const RawSlapData& data);
    void SetActiveDamage(bool isActive);

private:
    void OnStrike(Collider& other) override;

    std::vector<Ref<Object>> hitTargets;
};

/// Holds a slap, swings it and keeps its cool-down; the rivals have one too.
class PlayerWeapon : public Component {
public:
    static constexpr float HitWindow = 0.2f;  // seconds for which a swing's hit box is open

    Ref<Transform> hand;         // every slap is held here
    bool isPlayerWeapon = true;  // it follows the equipped slap and updates the HUD
    double nextAttackTime = 0;   // game time

    /// The equipped slap; the hook is of no use here and counts as none.
    void LoadCurrentSlap();
    void SetInfoSlap(SlapType id);
    void ClearCurrentWeapon();

    /// Swings if the cool-down is over.
    void OnAttack();

    /// Opens the hit box for a moment, without the cool-down: a rival's swing.
    void OpenHitBox();

    bool IsAttackReady() const { return currentData && Time::Now() >= nextAttackTime; }

    /// Seconds; 0 without a slap.
    float GetCooldownDuration() const { return currentData ? static_cast<float>(currentData->CoolDown) : 0; }

    const RawSlapData* GetCurrentWeaponData() const { return currentData; }
    Ref<MeleeWeapon> GetCurrentMeleeWeapon() const { return currentMeleeScript; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    const RawSlapData* currentData = nullptr;  // the hub's tables outlast every mode
    Ref<MeleeWeapon> currentMeleeScript;
    CancelToken window;  // closes the hit box; ends when the holder goes back to its pool
};

namespace WeaponLogicHelper {

EffectType GetEffect(SlapType id);

/// Null for a slap without a row.
const RawSlapData* GetData(SlapType id);
Sprite GetSlapIcon(SlapType id);

}  // namespace WeaponLogicHelper

}  // namespace Pavrel
