/*
 * Runs an enemy bot as a small state machine over the node graph. SetInfo dresses a pooled bot and
 * sets it idle at its start node; the normal update counts down the wait and picks a connection,
 * whose type decides the next state. The fixed update then steps the runner until it arrives, and
 * the bot idles at the new node. TakeDamage breaks into this cycle with a stun, and Recover leads
 * back to idle. DestroyAIPlayer ends it by returning the bot to its pool.
 */
#include "modes/glastor/rivals/ai_player.h"

#include "engine/anim/animator.h"
#include "engine/physics/body.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/rivals/ai_player_manager.h"
#include "modes/glastor/weapons/player_weapon.h"

namespace Glastor {

namespace {

constexpr float NoNodeWait = 1;  // seconds
constexpr float WalkLimit = 6;   // seconds that a walk may take

// The connection decides how the bot moves, so each traversal type has one state; a value outside
// the enum is walked.
AIState StateOf(NodeTraversalType type) {
    switch (type) {
        case NodeTraversalType::Walk: return AIState::Moving;
        case NodeTraversalType::Jump: return AIState::Jumping;
        case NodeTraversalType::StartClimb: return AIState::Climbing;
        case NodeTraversalType::EndClimb: return AIState::EndClimbing;
    }
    return AIState::Moving;
}

}  // namespace

void AllySkinHandler::SetRandomSkin() {
    const auto types = EnumValues<CharacterType>();
    // The upper end of the range is left out, so with three types the index runs from 0 to 2.
    ChangeSkin(types[Random().Range(0, static_cast<int>(types.size()))]);
}

void AllySkinHandler::ChangeSkin(CharacterType type) {
    // The old skin goes back under the type it was taken with, so this must come before
    // currentType changes. It is given up even when the new type turns out to have no template.
    if (currentSkinInstance) Game().Pooling.DestroySkin(currentType, currentSkinInstance->object());
    currentSkinInstance = Game().Pooling.InstantiateSkin(type);
    if (!currentSkinInstance) return;
    currentSkinInstance->object().SetParent(skinContainer, Keep::LocalPose);
    // A pooled skin may still carry the pose of its last use, so it is set squarely into the
    // container.
    currentSkinInstance->transform().SetLocalPosition({});
    currentSkinInstance->transform().SetLocalRotation({});
    currentSkinInstance->transform().SetLocalScale(1);
    currentType = type;
    currentAnimator = currentSkinInstance->skinAnimator;
    // Raised last, so that listeners find the new skin and its animator already in place.
    Raise(animatorEvent{currentAnimator, object()});
}

void AIPlayerAnimator::SetInfo() {
    if (animator) animator->SetTrigger(AnimatorParameters::IDLE);
}
void AIPlayerAnimator::Run(bool on) {
    if (animator) animator->SetBool(AnimatorParameters::IS_MOVING, on);
}
void AIPlayerAnimator::Jump(bool on) {
    if (animator) animator->SetBool(AnimatorParameters::IS_JUMPING, on);
}
void AIPlayerAnimator::Die() {
    if (animator) animator->SetTrigger(AnimatorParameters::DIE);
}
void AIPlayerAnimator::ClimpingUp(bool on) {
    if (animator) animator->SetBool(AnimatorParameters::IS_CLIMPING_UP, on);
}
void AIPlayerAnimator::OnAttackMelee(bool on) {
    if (animator) animator->SetBool(AnimatorParameters::MELEE_ATTACK, on);
}

// The runner moves the bot through this wrapper, so it must exist before the first leg starts.
void AIPlayer::OnWake() {
    body = std::make_unique<Shared::PhysicalBody>(*rb);
}

// A recovery still waiting would otherwise set a disabled bot idle again.
void AIPlayer::OnTickableDisabled() {
    TickableBehaviour::OnTickableDisabled();
    runner.Stop();
    recoveries.Cancel();
}

// The order matters: the reset clears what the last use left, the skin must be there before the
// weapon, which is given only to a bot that has one, and the node must be set before the idle
// state, which reads its wait time and checkpoint.
void AIPlayer::SetInfo(AgentNode& startNode) {
    ResetAI();
    skinHandler->SetRandomSkin();
    SetupRandomWeapon();
    if (skinHandler->currentAnimator) animator->animator = skinHandler->currentAnimator;
    animator->SetInfo();
    currentNode = startNode;
    CurrentCheckpointID = startNode.nodeCheckpointID;
    Shared::RunnerFigures& legs = runner.figures;
    legs.reachDistance = stopDistance;
    legs.acrossGround = true;
    legs.turnRate = rotationSpeed;
    legs.walkSpeed = moveSpeed;
    legs.leapLift = jumpForce;
    legs.leapPace = 0.8f;
    legs.climbLift = jumpForce * 0.7f;
    legs.climbHold = 0.2f;
    legs.climbSpeed = moveSpeed * 0.5f;
    legs.endClimbPush = jumpForce;
    legs.endClimbRise = 1.5f;
    legs.giveUpTime = 0;  // only a walk has a time limit, on a clock of its own; jumps, climbs and leaps have none
    SetState(AIState::Idle);
}

// Undoes what a former life may have left, such as the gravity switched off by a black hole. A
// leftover stun is not cleared here; it ends with SetInfo's change to idle, the one state a
// stunned bot accepts.
void AIPlayer::ResetAI() {
    runner.Stop();
    recoveries.Cancel();
    waiting = false;
    rb->SetKinematic(false);
    rb->useGravity = true;
    rb->SetVelocity({});
    isClimbing = false;
    animator->Run(false);
    animator->Jump(false);
    animator->ClimpingUp(false);
}

void AIPlayer::SetupRandomWeapon() {
    if (!Weapon) return;
    // Whatever it held last time goes back first, so that a bot without a skin holds nothing.
    Weapon->ClearCurrentWeapon();
    std::vector<SlapType> slaps;
    for (const SlapType slap : EnumValues<SlapType>()) {
        // Only slaps with a template take part in the draw, so it cannot land on one without a
        // model.
        if (Game().Pooling.MeleeWeapons.Has(slap)) slaps.push_back(slap);
    }
    if (slaps.empty()) return;
    const SlapType slap = slaps[Random().Range(0, static_cast<int>(slaps.size()))];
    if (!skinHandler || !skinHandler->currentSkinInstance) return;
    Weapon->SetInfoWeapon(slap);
}

void AIPlayer::SetState(AIState newState) {
    // While stunned, only idle gets through, so no leg can begin before a recovery or a new
    // SetInfo.
    if (currentState == AIState::Stunned && newState != AIState::Idle) return;
    currentState = newState;
    // The old leg ends before a new one starts, and clearing the wait keeps the update from
    // choosing a way during a leg. BeginIdle sets it again.
    runner.Stop();
    waiting = false;
    switch (newState) {
        case AIState::Idle: BeginIdle(); break;
        case AIState::Moving:
            animator->Run(true);
            walkTime = 0;
            BeginLeg(Shared::RunnerLeg::Walk);
            break;
        case AIState::Jumping:
            animator->Jump(true);
            BeginLeg(Shared::RunnerLeg::Leap);
            break;
        case AIState::Climbing:
            // Stays set through the idle at the top of the climb, until an EndClimb leg arrives.
            isClimbing = true;
            animator->ClimpingUp(true);
            BeginLeg(Shared::RunnerLeg::StartClimb);
            break;
        case AIState::EndClimbing:
            animator->ClimpingUp(false);
            animator->Jump(true);
            BeginLeg(Shared::RunnerLeg::EndClimb);
            break;
        case AIState::Stunned: break;
    }
}

void AIPlayer::BeginIdle() {
    animator->Run(false);
    // Only the vertical speed is kept: (3, -2, 4) becomes (0, -2, 0), so a bot in the air goes on
    // falling but no longer slides.
    rb->SetVelocity(Axis::Up * rb->velocity().y);
    waiting = true;
    if (!currentNode) {
        waitLeft = NoNodeWait;
        return;
    }
    waitLeft = currentNode->GetRandomWaitTime();
    CurrentCheckpointID = currentNode->nodeCheckpointID;
    const auto spawner = AIPlayerManager::Instance();
    // Comes last because it may send the bot back to its pool, which also clears the wait set
    // above. If TooFar is 2 and the player is at 3, a bot reaching a node of checkpoint 5 leaves.
    if (spawner && CurrentCheckpointID >= spawner->CurrentPlayerCheckpointID + AIPlayerManager::TooFar)
        DestroyAIPlayer();
}

void AIPlayer::BeginLeg(Shared::RunnerLeg leg) {
    // Falling back to idle gives the bot a new wait, after which it chooses again.
    if (!currentConnection || !currentConnection->destinationNode) return SetState(AIState::Idle);
    runner.Start(leg, currentConnection->destinationNode->transform(), *body);
}

void AIPlayer::OnTickableUpdated(float dt) {
    if (!waiting || currentState != AIState::Idle) return;
    if ((waitLeft -= dt) > 0) return;
    waiting = false;
    // Without a node the bot idles for NoNodeWait and looks again, rather than leaving.
    if (!currentNode) return SetState(AIState::Idle);
    currentConnection = currentNode->GetNextConnection();
    if (!currentConnection || !currentConnection->destinationNode) return DestroyAIPlayer();  // the path ends
    SetState(StateOf(currentConnection->traversalType));
}

void AIPlayer::OnTickableFixedUpdated(float dt) {
    if (!runner.IsRunning()) return;
    switch (runner.Step(*body, dt)) {
        case Shared::LegStatus::Arrived:
            // The connection is sure to be set here, as BeginLeg starts no leg without a
            // destination. The node must move on before SetState, because idling reads the new
            // node's wait time.
            currentNode = currentConnection->destinationNode;
            if (currentState == AIState::EndClimbing) isClimbing = false;
            animator->Jump(false);
            // After a climb leg the climbing pose is held, so that the bot still hangs there while
            // it waits for its next leg.
            if (currentState != AIState::Climbing) animator->ClimpingUp(false);
            SetState(AIState::Idle);
            break;
        default:
            // A walk that has not arrived in its time is stuck, however far it got.
            if (currentState == AIState::Moving && (walkTime += dt) > WalkLimit) {
                Log::Warning("Bot {} bị kẹt, tiến hành tự hủy.", object().name());
                DestroyAIPlayer();
            }
            break;
    }
}

// Stops the leg under way, so that the runner does not work against the push of the hit. A bot
// already stunned still gets the effect, the push and a further recovery.
void AIPlayer::TakeDamage(EffectType effect) {
    SetState(AIState::Stunned);
    runner.Stop();
    Game().Pooling.InstantiateEffect(effect, transform().position(), transform());
    float stun = 0.5f;
    switch (effect) {
        case EffectType::BlackHolePull:
            rb->useGravity = false;
            // Scaled by the mass, so that heavy and light bots gain the same speed: at mass 2 the
            // impulse is 10, which again adds 5.
            rb->AddImpulse(Axis::Up * (5 * rb->mass));
            stun = 6;
            break;
        case EffectType::EnergyPull:
            rb->AddImpulse(Random().OnUnitSphere() * (3 * rb->mass));
            stun = 3;
            break;
        case EffectType::FreezeHit:
            rb->SetVelocity({});
            stun = 2;
            break;
        default: break;
    }
    // Each hit brings its own recovery: the first to end frees the bot, and each later one starts its idle over.
    recoveries.Run(Recover(stun));
}

Task AIPlayer::Recover(float seconds) {
    co_await Seconds(seconds);
    // Gravity stays as the hit left it: after a black hole the bot drifts on up until a leap or its removal.
    currentState = AIState::Idle;
    SetState(AIState::Idle);
}

// Leaves nothing running on the pooled copy, since a late recovery could disturb its next use. The
// spawner forgets the bot before it goes back, so its list does not hold a copy that may be handed
// out again.
void AIPlayer::DestroyAIPlayer() {
    runner.Stop();
    recoveries.Cancel();
    waiting = false;
    if (const auto spawner = AIPlayerManager::Instance()) spawner->Forget(*this);
    Game().Pooling.DestroyAIPlayer(object());
}

}  // namespace Glastor
