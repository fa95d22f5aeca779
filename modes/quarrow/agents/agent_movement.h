#pragma once

#include <memory>

#include "modes/quarrow/agents/agent_node.h"
#include "modes/shared/node_graph/node_runner.h"

namespace Engine {
class Body;
}

namespace Quarrow {

class AgentController;
class CharacterHumanoidAnimation;

/// A runner's legs: from node to node over the course's graph, a wait at each, and the reactions to a slap.
class AgentMovement : public Component {
public:
    float reachDistance = 0.1f;
    Ref<Body> agentRigidbody;
    Ref<CharacterHumanoidAnimation> agentAnimation;
    Ref<Collider> characterCollider;  // made solid while it is knocked about
    Ref<AgentController> agentController;
    float walkSpeed = 10;
    float walkMaxHeightDelta = 0.1f;  // kept with the figures; the walk does not read it
    float hitStunDuration = 0.5f;
    float pullArcHeight = 1.4f;
    float knockbackDuration = 0.35f;  // kept with the figures; the knock-back goes by its flight time
    float knockbackForce = 8;
    float knockbackUpForce = 2;
    float knockbackGravityDuration = 1;
    float recoverDelayAfterKnockback = 3;
    float jumpSpeed = 4, jumpHeight = 3, jumpTargetOffset = 0;
    float springJumpSpeed = 6, jumpHigh = 13;
    float maxDistanceCheck = 7, dynamicJumpSpeed = 5.3f, dynamicJumpHeight = 3.8f;
    float jumpForwardAdjustDistance = 1.2f;            // within this of its node a hop slows towards it; 0: never
    float jumpForwardMaxUpwardVelocityNearTarget = 0;  // the rise a hop keeps whole there
    float groundCheckDistance = 0.3f, groundCheckOffset = 0.1f;

    Ref<AgentNode> CurrentNode() const { return currentNode; }
    bool IsMoving() const { return moving; }
    bool IsJumping() const { return jumping; }
    /// On a jump to a moving deck that has not come near enough yet.
    bool WaitsToLeap() const { return runner.IsWaitingToLeap(); }

    /// Sets off for the nearest node.
    void Initialize();
    void StartMovement(AgentNode& node);
    /// Still, and off any route; any reaction is dropped too.
    void ResetMovementState();
    void TeleportTo(Vec3 position, Quat rotation);

    void StartShortStun(float duration, std::function<void()> onCompleted);
    void StartGetHitSequence(Vec3 effectPosition, float pullDuration, std::function<void()> onCompleted);
    /// A shove at once, whatever the runner weighs: its speed becomes `direction` × `force`, and `upwardForce` up.
    void ApplyKnockback(Vec3 direction, float force, float upwardForce);

    /// The player's jump, by which a hop goes, coils and all.
    bool TryGetPlayerJumpData(float& height, float& gravity, float& moveSpeed) const;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

    bool Stunned() const;
    void SetFlags(bool isMoving, bool isJumping);
    void StartLeg(const NodeConnection& connection);
    void Step(float dt, bool afterStun = false);
    void Arrive();
    void Choose();
    void Stop();
    void Hold();
    /// While it waits it goes with whatever it stands on, a moving deck say, as one standing there would.
    void Board();
    void Ride(float dt);
    void ApplyFigures();
    void RestoreBody();

    Task ShortStun(float duration, std::function<void()> onCompleted);
    Task GetHitSequence(Vec3 effectPosition, float pullDuration, std::function<void()> onCompleted);

    enum class Phase : std::uint8_t { Idle, Leg, Wait };

    Shared::NodeRunner runner;
    bool heldByStun = false;  // the last frame found it stunned
    std::unique_ptr<Shared::PhysicalBody> body;
    Ref<AgentNode> currentNode, targetNode;
    Ref<AgentNode> setOffNode;  // where the leg under way began, when it began at a node
    NodeTraversalType legType = NodeTraversalType::Walk;
    Phase phase = Phase::Idle;
    bool moving = false, jumping = false;
    bool restGravity = false, restTrigger = true;  // as the template has them
    CancelToken hitRoutine;
    Ref<Transform> deck;  // what it stands on while it waits
    Vec3 onDeck;          // where it stands, in the deck's own frame
    Quat turnOnDeck;      // its heading against the deck's
};

}  // namespace Quarrow
