#pragma once

#include "engine/render/texture.h"
#include "hub/tables/tables.h"
#include "modes/pavrel/pavrel.h"
#include "modes/shared/combat/slap_hit_box.h"

namespace Pavrel {

/// The hit box on a slap's model: it knocks the player and the rivals.
class MeleeWeapon : public Shared::SlapHitBox {
    bool Hit(Collider& other, Object& target) override;
};

/// Holds a slap, swings it and keeps its cool-down; the rivals have one too.
class PlayerWeapon : public Shared::SlapHolder<MeleeWeapon> {
public:
    static constexpr float HitWindow = 0.2f;  // seconds for which a swing's hit box is open

    /// The equipped slap; the hook is of no use here and counts as none.
    void LoadCurrentSlap();
    void SetInfoSlap(SlapType id);
    void ClearCurrentWeapon();

    /// Swings if the cool-down is over.
    void OnAttack();

    /// Opens the hit box for a moment, without the cool-down: a rival's swing.
    void OpenHitBox();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    CancelToken window;  // closes the hit box; ends when the holder goes back to its pool
};

namespace WeaponLogicHelper {

EffectType GetEffect(SlapType id);

/// Null for a slap without a row.
const RawSlapData* GetData(SlapType id);
Sprite GetSlapIcon(SlapType id);

}  // namespace WeaponLogicHelper

}  // namespace Pavrel
