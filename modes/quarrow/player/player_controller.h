#pragma once

#include "modes/quarrow/player/character.h"
#include "modes/quarrow/player/player_movement.h"

namespace Quarrow {

class GrapplingHookController;

/// The one player: it ties its parts together, swings the equipped slap or throws the hook, and dies and comes back.
class PlayerController : public Component {
public:
    Signal<> OnDie;      // on every death, before the way back
    Signal<> OnWinGame;  // on reaching the finish

    Ref<PlayerMovementController> Movement;
    Ref<GrapplingHookController> GrapplingHook;
    Ref<CharacterHumanoidAnimation> Animation;
    Ref<CharacterHealth> Health;
    Ref<CharacterAttack> Attack;
    Ref<CharacterVisual> Visual;
    Ref<CharacterStatsBonus> StatsBonus;
    Ref<CharacterEffectsController> EffectsController;
    Ref<AnimatorEventListener> AnimatorEventListener;
    Ref<Transform> LookAtPoint, ShoulderPoint, AimAtPoint;

    PlayerMode Mode = PlayerMode::Free;
    Common::CharacterType CharacterType{};
    Ref<WeaponItem> activeWeapon;

    bool isAttacking() const { return attacking; }
    bool isDotTrapDeathPending() const { return dotDeathPending; }

    /// After every spawn: everything as new, and the equipment applied.
    void SetInfo();
    void OnEquipmentChanged();
    void OnAttack();
    void OnEndAttack();
    void OnDealDamage();
    void OnGetHit() {}
    void SetActiveMovement(bool active);
    void NotifyWinGame() { OnWinGame(); }
    void PlayVictoryDance();
    /// The next death comes from a trap that hurts over time; a lethal one also falls down dead.
    void MarkDotTrapDeath(bool isLethal);
    void SetMode(PlayerMode mode);
    void SetJumpSubstate(JumpSubstate substate) {
        if (Animation) Animation->SetJumpSubstate(substate);
    }
    /// The shared equipment, or none without the hub.
    static CommonEquipProfile* equipProfile();
    /// The coils' figures, or none without the mode's game manager.
    static const CoilConfig* coilConfig();

    /// Tells the animation what the legs are doing.
    void UpdateAnimation(bool isGrounded, Vec2 moveInput, float normalizedSpeed);
    static CharacterState ResolveMovementAnimState(bool isGrounded, Vec2 moveInput, float normalizedSpeed);

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetModeFromSlap();
    void BindAnimatorEvents();
    void OnDeath();
    void Revive();
    Task DotTrapDeath();

    bool attacking = false;
    bool dotDeathPending = false;
    bool dotDeathLethal = false;
    TaskHandle dotTrapDeathCoroutine;
    CharacterState _lastMovementAnimState = CharacterState::None;
};

}  // namespace Quarrow
