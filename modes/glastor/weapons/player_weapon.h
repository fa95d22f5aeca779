#pragma once

#include <map>
#include <vector>

#include "hub/tables/tables.h"
#include "modes/glastor/data/enums.h"

namespace Glastor {

class AllySkinHandler;
class Player;

/// What a slap does to whoever it hits, and its row of the hub's slap table.
namespace WeaponLogicHelper {
const RawSlapData* GetData(SlapType type);
EffectType GetEffect(SlapType type);
}  // namespace WeaponLogicHelper

/// The hit volume of a slap's model: live for a moment after a swing, and then it hits each body once.
class MeleeWeapon : public Component {
public:
    const RawSlapData* data = nullptr;
    Ref<Collider> col;
    EffectType effectType = EffectType::Normal;
    std::vector<Ref<Object>> hitTargets;
    Ref<Object> holder;  // whoever swings it, whom it never hits

    void Setup(const RawSlapData& row);
    void SetActiveDamage(bool active, float duration);

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;

    Tween close;
};

/// The slap in a character's hand: the player's, an ally's or an enemy bot's.
class PlayerWeapon : public Component {
public:
    Ref<Transform> currentModelHolder;
    const RawSlapData* currentData = nullptr;
    Ref<Object> currentWeaponGo;
    double nextAttackTime = 0;  // game time
    Ref<MeleeWeapon> currentMeleeScript;
    bool isPlayerWeapon = true;
    Ref<AllySkinHandler> skinHandler;  // a bot's
    SlapType currentType = SlapType::None;

    void LoadCurrentWeapon();
    void SetInfoWeapon(SlapType id);
    void ClearCurrentWeapon();
    void OnAttack();
    bool IsAttackReady() const;
    float GetCooldownDuration() const;
    const RawSlapData* GetCurrentWeaponData() const { return currentData; }
    Ref<MeleeWeapon> GetCurrentMeleeWeapon() const { return currentMeleeScript; }

private:
    void OnEnable() override;
    void OnStart() override;
};

/// Hears the animation events of a character's clips. None of them does anything in this mode.
class RangeWeaponEvent : public Component {
public:
    Ref<PlayerWeapon> weaponScript;

    void OnThrow() {}
    void OnNO() {}
    void CancelMeleeAttack() {}
    void CancelSwordAttack() {}
};

/// Turns the equipped coils and the Flash skins into speed and jump, within the caps.
class glas_CoilController : public Component {
public:
    /// Where a coil would hang on the character.
    struct CoilAnchor {
        CoilType CoilID = CoilType::None;
        Ref<Transform> ModelHolder;
    };

    Ref<Glastor::Player> player;
    float flashSkinSpeedBonus = 5;  // metres a second
    std::vector<CoilAnchor> coilAnchors;
    std::map<CoilType, Ref<Object>> spawnedCoilModels;

    void Init(Glastor::Player& owner);
    void ApplyCoilBuffs();

    /// Forgets the models of coils no longer worn. Coils have no models, so none is hung for a coil put on.
    void RefreshCoilModels();

    // For the debug options: they change the worn coils without saving them, and without the limit of three.
    void Debug_AddCoil(CoilType coil);
    void Debug_ClearCoils();
};

}  // namespace Glastor
