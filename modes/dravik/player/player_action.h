#pragma once

#include "engine/physics/contact.h"
#include "modes/dravik/dravik.h"
#include "modes/shared/walker/walker_action.h"

namespace Dravik {

class dkPlayerController;

/// What happens to the hunter besides walking: swings, knock-backs, the hook's poses, the can, and death.
class dkPlayerAction : public Shared::WalkerAction, public Ormund::ITakeDamage {
public:
    static constexpr float ReviveDelay = 2;  // seconds from the fall to the video that revives

    Ref<dkPlayerController> _pThirdPersonController;
    bool isDie = false;
    bool isWin = false;
    bool isHook = false;  // firing the hook
    bool IsFly = false;   // being pulled by it
    bool IsHoldingFuelTank = false;

    void SetAnimation();

    /// The attack button. A press during a swing is ignored.
    void SetAttack();
    /// The end of a swing.
    void SetAttack(bool isAttack);
    void EndSwing() override { SetAttack(false); }

    void SetFuelTankState(bool state) { IsHoldingFuelTank = state; }
    void TestAnimation(bool isFlying);
    void OnHook() { isHook = true; }
    void OnEndHook() { isHook = false; }
    void OnHit() override { Log::Info("OnHit called"); }

    /// Away from a bot's weapon. Ignored while already reeling, and while dead.
    void KnockBack2(Vec3 attackerPosition, float horizontalForce, float upwardForce, float duration);

    /// The death plane. The body stays where it fell until the revive; falling again while dead changes nothing.
    void OnDie();

    bool CanRecover() const override { return !isDie && !knockBack.IsRunning(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    TaskHandle knockBack;
    Tween pendingRevive;
};

/// Kills the player who touches it, solid or trigger.
class PlaneDie : public Component, public ContactListener {
    void OnTriggerEnter(Collider& other) override;
    void OnContact(const Contact& contact) override { OnTriggerEnter(*contact.other); }
};

}  // namespace Dravik
