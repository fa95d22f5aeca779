#pragma once

#include "modes/glastor/data/enums.h"
#include "modes/glastor/rivals/agent_node.h"
#include "modes/shared/node_graph/node_runner.h"

namespace Engine {
class Animator;
class Body;
}  // namespace Engine

namespace Glastor {

class Glas_PlayerSkin;
class PlayerWeapon;

/// The look of a bot, from the same pool of skins as the player's.
class AllySkinHandler : public Component {
public:
    Ref<Transform> skinContainer;
    Ref<Glas_PlayerSkin> currentSkinInstance;
    Ref<Animator> currentAnimator;
    CharacterType currentType{};

    void SetRandomSkin();
    void ChangeSkin(CharacterType type);
};

/// Drives a bot's animator; harmless while it has none.
class AIPlayerAnimator : public Component {
public:
    Ref<Animator> animator;

    void SetInfo();
    void Run(bool on);
    void Jump(bool on);
    void Die();
    void ClimpingUp(bool on);
    void OnAttackMelee(bool on);
};

/// A runner in the player's way that walks the node graph on from a start node of the player's stretch. It never
/// attacks; it leaves when its path ends, when it gets two stretches ahead, or when a leg gets it no nearer for 6 s.
class AIPlayer : public TickableBehaviour {
public:
    Ref<AIPlayerAnimator> animator;
    Ref<Body> rb;
    Ref<AllySkinHandler> skinHandler;
    Ref<PlayerWeapon> Weapon;  // only for show: a bot never swings it
    float moveSpeed = 4, rotationSpeed = 10, jumpForce = 5, stopDistance = 0.2f;
    AIState currentState = AIState::Idle;
    Ref<AgentNode> currentNode;
    std::optional<NodeConnection> currentConnection;
    bool isClimbing = false;
    int CurrentCheckpointID = 0;

    void SetInfo(AgentNode& startNode);
    void ResetAI();

    /// A slap in the hand, any of those that have a model; none when the bot has no skin to hold it.
    void SetupRandomWeapon();
    void SetState(AIState newState);
    void TakeDamage(EffectType effect);
    void DestroyAIPlayer();

    void OnTickableUpdated(float dt) override;
    void OnTickableFixedUpdated(float dt) override;

private:
    void OnWake() override;
    void OnTickableDisabled() override;
    void BeginIdle();
    void BeginLeg(Shared::RunnerLeg leg);
    Task Recover(float seconds);

    Shared::NodeRunner runner;
    std::unique_ptr<Shared::PhysicalBody> body;
    float waitLeft = 0;
    bool waiting = false;
    float walkTime = 0;      // seconds on the walk under way
    CancelToken recoveries;  // one for each hit of a stun, all running
};

}  // namespace Glastor
