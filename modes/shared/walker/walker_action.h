#pragma once

#include <functional>

#include "engine/anim/animator.h"
#include "modes/shared/combat/weapon.h"

namespace Shared {

class Walker;

/// What a `Walker` is doing, as flags that its rules read and its animator shows.
class WalkerAction : public Component {
public:
    Ref<Animator> animator;
    bool IsMove = false, IsJump = false, IsClimb = false;
    bool IsAttack = false, IsAttack2 = false;
    bool IsHit = false, IsStunned = false;     // either one stops it walking, and falling too
    int IdleId = 0, MoveId = 0, AttackId = 0;  // poses to blend to: 1 carries something overhead
    float lucbayxa = 1;                        // scales how far a knock-back throws it

    void SetAnimation();

    /// Ends a swing, whatever the argument.
    void SetAttack(bool /*isAttack*/) { IsAttack = IsAttack2 = false; }

    /// The swing's clip has reached its end. A mode that marks the end of a swing (a second sound) says so here.
    virtual void EndSwing() { SetAttack(false); }
    void SetHit(bool isHit) { IsHit = isHit; }
    void SetPlayerAnimationType(int pose) { IdleId = MoveId = pose; }

    /// Whether the end of the hit clip may give control back.
    virtual bool CanRecover() const { return true; }

    /// A second after the hit clip has ended: control comes back, if it may.
    virtual void OnHitClipOver() {
        if (CanRecover()) SetHit(false);
    }

protected:
    /// False when a swing is under way already.
    bool BeginSwing();

    /// Throws the walker along `away`, from the next frame on, and then clears `IsHit` unless `endsHit` is false.
    Task Tumble(Walker& walker, Vec3 away, float horizontalForce, float upwardForce, float duration,
                bool endsHit = true);

    /// Holds it stunned and still for `seconds`, with `effect` (if any) showing meanwhile. `letGo` runs as the stun
    /// begins, for whatever it carries.
    Task StunFor(float seconds, Ref<Object> effect, std::function<void()> letGo);
};

/// The weapons on a walker's model; it also tells the walker when a swing or a hit is over.
class WalkerAnimation : public WeaponRack {
public:
    Ref<WalkerAction> action;

    /// Gives control back a second from now.
    Task ReseHit();

    void OnClipEvent(std::string_view name) override;
};

}  // namespace Shared
