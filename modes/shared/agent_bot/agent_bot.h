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

class AgentBotBody;

/// Tags `root` as a rival and gives `bot` what it walks with: an upright capsule of a character's height, a kinematic
/// body, and an agent that starts and turns briskly.
void AddAgentBody(Object& root, AgentBotBody& bot, std::string tag);

/// A rival that a navigation agent walks about, and that is a loose rigid body while it is knocked over, whatever
/// states its mind has. The actions of bot_actions.h drive it; its mode answers what they ask.
class AgentBotBody : public TickableBehaviour {
public:
    Ref<BotAnimator1> animator1;
    Ref<Body> rb;
    Ref<NavAgent> navAgent;
    Ref<Collider> col;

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

    virtual BotMind& Mind() = 0;

    /// Asks its mind for its jump, when it has reached a link of the mesh.
    virtual void GoToJump() = 0;

    /// Whether the state last asked for is the one of being hit.
    virtual bool IsBeingHit() const = 0;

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

/// An `AgentBotBody` with a mind over a mode's states, for which `RivalStates` is given.
template <class StateId>
class AgentBot : public AgentBotBody {
public:
    using State = StateId;

    std::unique_ptr<AIBehaviour1<StateId>> behaviour1;
    StateId AiState{};  // as it was at the end of the last tick

    void OnTickableUpdated(float dt) override {
        if (!behaviour1) return;
        behaviour1->Update(dt);
        AiState = behaviour1->GetCurrentState();
    }

    /// What its mind waits on ends with it, not when its memory goes at the end of the frame: a walk's wait would
    /// otherwise decide again for a rival whose parts are gone.
    void OnDestroy() override {
        if (behaviour1) behaviour1->Dispose();
    }

    BotMind& Mind() override { return *behaviour1; }
    void GoToJump() override { behaviour1->ChangeState(RivalStates<StateId>::Jump); }
    bool IsBeingHit() const override { return behaviour1->CurrentState == RivalStates<StateId>::GotHit; }
};

}  // namespace Shared
