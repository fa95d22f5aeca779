#pragma once

#include "engine/anim/animator.h"
#include "modes/vannoch/player/melee_weapon.h"

namespace Vannoch {

/// Holds a slap and keeps its cool-down. The rivals have one too.
class Vh_PlayerWeapon : public Shared::SlapHolder<Vh_MeleeWeapon> {
public:
    /// Takes up the equipped slap. The hook is of no use in this mode, and counts as none.
    void LoadCurrentSlap();
    void SetInfoSlap(SlapType id);
    void ClearCurrentWeapon();

    /// The player's swing, if it is ready. The clip's events open and close the hit box.
    void OnAttack();

    void EnableHitBox();
    void DisableHitBox();

private:
    void OnEnable() override;
};

/// On a character's model: hands the events of its swing on to its weapon.
class AnimationEvent : public Component, public ClipListener {
public:
    Ref<Vh_PlayerWeapon> weapon;

    void OnClipEvent(std::string_view name) override;
};

}  // namespace Vannoch
