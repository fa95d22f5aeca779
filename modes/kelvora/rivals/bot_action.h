#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/combat/target.h"
#include "modes/shared/rivals/slap_reaction.h"

namespace Kelvora {

class kvBotController;

/// How a rival takes a slap: the two great ones stun and throw it, and any other only makes it stop for a moment.
class kvBotAction : public Component, public Ormund::ITarget {
public:
    Ref<kvBotController> botController;
    Shared::SlapEffects slapEffects;
    float knockbackDistance = 13;    // metres, through whatever is in the way
    float knockbackDuration = 0.4f;  // seconds
    float timeHited = 0;             // seconds of stun before the throw

    bool IsHitAttack() const override { return isHit; }
    void SetHitAttack(bool hit) override { isHit = hit; }

    /// It reacts to the weapon on the player's button.
    void TakeDamage(Ref<Transform> attacker, bool isFromPlayer) override;

    /// Leaves it without a state, until `TakeDamage` has run its course.
    void InterruptAllStates();

private:
    void OnDisable() override;
    Task Reel(Ref<Transform> attacker);
    Task Flinch();
    Task Knockback2(Vec3 direction);
    void WalkOn();

    TaskHandle reaction;
    bool isHit = false;
    bool wasThrown = false;  // and is not yet back on the graph
};

}  // namespace Kelvora
