#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "modes/kelvora/kelvora.h"
#include "modes/shared/node_graph/agent_node.h"
#include "modes/shared/node_graph/node_runner.h"
#include "modes/shared/rivals/actor_states.h"

namespace Kelvora {

using Shared::AgentNode;
using Shared::LegStatus;
using Shared::NodeTraversalType;

class kvBotController;

using IBotState = Shared::IActorState<kvBotController>;

/// A rival who wanders up and down the tower from node to node. Nothing is in its way, and it is in nobody's.
class kvBotController : public TickableBehaviour, public Shared::ActorStates<kvBotController> {
public:
    float moveSpeed = 3;     // metres a second, also on a ladder
    float JumpForce = 2;     // metres: the height of the arc
    float durationJump = 1;  // seconds
    Ref<Body> rb;
    Ref<Animator> anim;
    Ref<Object> effStun;
    Ref<ParticleSystem> EffectSpawn;

    Ref<AgentNode> currentNode;  // the last that it reached
    Ref<AgentNode> targetNode;

    void ChangeState(State newState) { SwitchTo(std::move(newState)); }
    Ref<AgentNode> FindNearestNode() const;

    /// Chooses a way on from its node, faces it and sets off. Gives nothing at a dead end.
    std::optional<NodeTraversalType> PickConnection();

    /// One step of the walk or the climb to its target.
    LegStatus StepToTarget(float dt);

    /// Waits at its node as long as the node says; without a node, not at all.
    void BeginWait();

    /// True when it has waited.
    bool StepWait(float dt) { return runner.StepWait(dt); }

    /// Leaps to its target, and goes on from there unless it has lost its state meanwhile.
    void StartJump();
    bool IsJumping() const { return jump.IsRunning(); }

    /// Hands it over to gravity and the floors, or takes it back.
    void SetFalling(bool isFalling);
    void ResetPhysics();
    void SetMoveAnim(bool moving);

    void OnTickableEnabled() override;
    void OnTickableDisabled() override;
    void OnTickableUpdated(float dt) override;

private:
    Task Jump();

    Shared::NodeRunner runner;
    TaskHandle jump;
    bool isNew = true;  // it has not set off since it was spawned
};

}  // namespace Kelvora
