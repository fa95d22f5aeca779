#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/walker/walker_action.h"

namespace Kelvora {

class kvPlayerController;

/// What happens to the climber: death, the top of the tower, blowers, the hook and slaps.
class kvPlayerAction : public Shared::WalkerAction, public Ormund::ITakeDamage {
public:
    Ref<kvPlayerController> _pThirdPersonController;
    bool isDie = false, isWin = false;  // either one stops it moving
    bool isHook = false;                // firing the hook
    bool IsFly = false;                 // being pulled by it

    void SetAnimation();

    /// The attack button.
    void SetAttack();
    using WalkerAction::SetAttack;

    /// Shows or ends the flying pose.
    void TestAnimation(bool isFlying);
    void OnHook() { isHook = true; }
    void OnEndHook() { isHook = false; }
    void OnHit() override { Log::Info("OnHit called"); }

    /// The player hangs where it is, under the die panel. Dying again restarts the countdown.
    void OnDie();
    bool CanRecover() const override { return !isDie && !knockBack.IsRunning(); }

    /// Towards the game controller's gate, or away from an attacker. Both are ignored while the player reels.
    void KnockBack(float horizontalForce, float upwardForce, float duration);
    void KnockBack2(Vec3 attackerPosition, float horizontalForce, float upwardForce, float duration);

    /// Neither dead nor reeling.
    void Recover();

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Throw(Vec3 away, float horizontalForce, float upwardForce, float duration);

    TaskHandle knockBack;
};

}  // namespace Kelvora
