#pragma once

#include "engine/anim/animator.h"
#include "modes/vannoch/player/melee_weapon.h"

namespace Vannoch {

/// Holds a slap and keeps its cool-down. The rivals have one too.
class Vh_PlayerWeapon : public Component {
public:
    Ref<Transform> hand;         // every slap is held here
    bool isPlayerWeapon = true;  // it follows the equipped slap and updates the HUD
    double nextAttackTime = 0;   // game time

    /// Takes up the equipped slap. The hook is of no use in this mode, and counts as none.
    void LoadCurrentSlap();
    void SetInfoSlap(SlapType id);
    void ClearCurrentWeapon();

    /// The player's swing, if it is ready. The clip's events open and close the hit box.
    void OnAttack();

    bool IsAttackReady() const { return currentData && Time::Now() >= nextAttackTime; }

    /// Seconds; 0 without a slap.
    float GetCooldownDuration() const { return currentData ? static_cast<float>(currentData->CoolDown) : 0; }

    /// Null and empty without a slap.
    const RawSlapData* GetCurrentWeaponData() const { return currentData; }
    Ref<Vh_MeleeWeapon> GetCurrentMeleeWeapon() const { return currentMeleeScript; }

    void EnableHitBox();
    void DisableHitBox();

private:
    void OnEnable() override;

    const RawSlapData* currentData = nullptr;  // the hub's tables outlast every mode
    Ref<Vh_MeleeWeapon> currentMeleeScript;
};

/// On a character's model: hands the events of its swing on to its weapon.
class AnimationEvent : public Component, public ClipListener {
public:
    Ref<Vh_PlayerWeapon> weapon;

    void OnClipEvent(std::string_view name) override;
};

}  // namespace Vannoch
