#pragma once

#include <memory>
#include <optional>

#include "hub/enums.h"
#include "modes/shared/agent_bot/ai_behaviour.h"

namespace Engine {
class Body;
class NavAgent;
}  // namespace Engine

namespace Shared {

class BotAnimator1;

/// A rival that a navigation agent walks about, and that is a loose rigid body while it is knocked over.
/// The actions of bot_actions.h drive it; its mode gives it a behaviour and answers what they ask.
class AgentBot : public TickableBehaviour {
public:
    Ref<BotAnimator1> animator1;
    Ref<Body> rb;
    Ref<NavAgent> navAgent;
    Ref<Collider> col;

    std::unique_ptr<AIBehaviour1> behaviour1;
    Pavrel::AiState AiState{};  // as it was at the end of the last tick
    Common::EffectType CurrentHitEffect{};
    Vec3 LastAttackerPosition;
    Ref<Transform> currentAttackTarget;
    bool isDead = false;
    bool willDieAfterHit = false;

    virtual void Die() = 0;
    virtual void Respawn() = 0;

    /// Swings its weapon and returns the weapon's cool-down in seconds.
    virtual float SwingWeapon() = 0;
    virtual void ShowExplosion() = 0;
    virtual Vec3 PickWanderPoint() = 0;
    virtual std::optional<Vec3> FindShelter() = 0;

    void OnTickableUpdated(float dt) override;

    /// Whether its agent is switched on and stands on the mesh. The next three do nothing otherwise.
    bool CanWalk() const;
    void MoveTo(Vec3 target);
    void StopAgent();
    bool IsNearDestination(float metres) const;

    /// Stops, and stands idle.
    void StandStill();

    /// Decides again in three to five real seconds.
    void WaitAndReturn();

    /// Body, animation and agent go back to walking.
    void ResetStatus();

    void HandlePhysicalKnockback();
    void ApplyFreezeLogic();
    void ApplyRootLogic() { ApplyFreezeLogic(); }
    void ApplyPhysicsPullAndExplode();
    void ApplyPhysicsPullAndExplodeBlackHole();
    void ExecuteExplosion();
    void RecoverFromStun();

private:
    void RegainMesh(float reach);
};

}  // namespace Shared
