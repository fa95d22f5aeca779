#include "modes/quarrow/agents/agent_movement.h"

#include "art/layers.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "modes/quarrow/agents/agent_controller.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/player/player_controller.h"

namespace Quarrow {
namespace {

Shared::RunnerLeg LegOf(NodeTraversalType type) {
    using enum NodeTraversalType;
    switch (type) {
        case Walk: return Shared::RunnerLeg::Walk;
        case Jump: return Shared::RunnerLeg::Hop;
        case JumpToTarget: return Shared::RunnerLeg::Arc;
        case SpringJump: return Shared::RunnerLeg::Spring;
        case DynamicJump: return Shared::RunnerLeg::Dynamic;
    }
    return Shared::RunnerLeg::Walk;
}

constexpr float LongestWaitForDeck = 7;  // seconds

/// A horizontal unit vector with a heading drawn evenly.
Vec3 GetRandomKnockbackDirection() {
    const float angle = Random().Range(0.0f, 2 * Pi);
    return {std::cos(angle), 0, std::sin(angle)};
}

}  // namespace

void AgentMovement::OnWake() {
    if (agentRigidbody) {
        body = std::make_unique<Shared::PhysicalBody>(*agentRigidbody);
        restGravity = agentRigidbody->useGravity;
    }
    restTrigger = !characterCollider || characterCollider->isTrigger();
    runner.figures.giveUpTime = 0;  // a leg ends only at its node: walking straight, through all, it gets there
    // A deck that keeps away longer than it takes any to go and come back has been missed: the runner goes back to
    // where it set off and chooses again, as it would on arriving there.
    runner.figures.holdLimit = LongestWaitForDeck;
}

void AgentMovement::RestoreBody() {
    // A knock-back cut short lends the body gravity, a solid collider and a frozen pose: they are given back here.
    if (agentRigidbody) agentRigidbody->useGravity = restGravity;
    if (characterCollider) characterCollider->SetTrigger(restTrigger);
    if (agentAnimation && agentAnimation->animator) agentAnimation->animator->SetSpeed(1);
}

bool AgentMovement::TryGetPlayerJumpData(float& height, float& gravity, float& moveSpeed) const {
    const auto controller = GameController::Instance();
    const auto player = controller ? controller->Player : Ref<PlayerController>{};
    if (!player || !player->Movement) return false;
    const PlayerMovementController& legs = *player->Movement;
    height = legs.config.JumpHeight * legs.JumpHeightMultiplier;
    gravity = legs.config.Gravity;
    moveSpeed = legs.config.MoveSpeed * legs.SpeedMultiplier;
    return true;
}

void AgentMovement::ApplyFigures() {
    Shared::RunnerFigures& figures = runner.figures;
    figures.reachDistance = reachDistance;
    figures.walkSpeed = walkSpeed;
    figures.arcSpeed = jumpSpeed;
    figures.arcHeight = jumpHeight;
    figures.landingOffset = jumpTargetOffset;
    figures.springSpeed = springJumpSpeed;
    figures.springHeight = jumpHigh;
    figures.dynamicRange = maxDistanceCheck;
    figures.dynamicSpeed = dynamicJumpSpeed;
    figures.dynamicHeight = dynamicJumpHeight;
    figures.hopBrakeDistance = jumpForwardAdjustDistance;
    figures.hopRiseNearNode = jumpForwardMaxUpwardVelocityNearTarget;
    body->groundCheckDistance = groundCheckDistance;
    body->groundCheckOffset = groundCheckOffset;
    float height = 3, gravity = -15, speed = 8;
    if (TryGetPlayerJumpData(height, gravity, speed)) {
        figures.hopHeight = height;
        figures.hopGravity = gravity;
        figures.hopSpeed = speed;
    }
}

bool AgentMovement::Stunned() const {
    return agentController && agentController->CurrentState == AgentState::Stunned;
}

void AgentMovement::SetFlags(bool isMoving, bool isJumping) {
    moving = isMoving;
    jumping = isJumping;
    if (agentController) agentController->UpdateMovementState();
}

void AgentMovement::Initialize() {
    RestoreBody();
    const auto nearest = FindNearestNode(transform().position());
    if (!nearest) return;
    StartMovement(*nearest);
}

void AgentMovement::StartMovement(AgentNode& node) {
    targetNode = node;
    setOffNode = {};
    StartLeg({.destinationNode = node, .traversalType = NodeTraversalType::Walk});
}

void AgentMovement::StartLeg(const NodeConnection& connection) {
    if (!body) return;
    ApplyFigures();
    currentNode = connection.destinationNode;
    legType = connection.traversalType;
    phase = Phase::Leg;
    runner.Start(LegOf(legType), connection.destinationNode->transform(), *body);
    SetFlags(true, legType != NodeTraversalType::Walk);
    // One waiting for a moving deck to come near stands idle, and jumps as it takes off.
    if (agentAnimation)
        agentAnimation->TrySetState(legType == NodeTraversalType::Walk ? CharacterState::Run
                                    : runner.IsWaitingToLeap()         ? CharacterState::Idle
                                                                       : CharacterState::Jump);
}

void AgentMovement::OnUpdate() {
    if (phase == Phase::Idle || !body) return;
    const float dt = Time::Delta();
    if (Stunned()) {
        heldByStun = true;
        // One that was waiting stays on its deck through the stun.
        if (phase == Phase::Wait || runner.IsWaitingToLeap()) return Ride(dt);
        return Hold();
    }
    if (phase == Phase::Wait) {
        heldByStun = false;
        Ride(dt);
        if (runner.StepWait(dt)) Choose();
        return;
    }
    // Hops go under gravity, in the physics step.
    if (legType != NodeTraversalType::Jump) Step(dt, std::exchange(heldByStun, false));
}

void AgentMovement::OnFixedUpdate() {
    if (phase != Phase::Leg || legType != NodeTraversalType::Jump || !body || Stunned()) return;
    Step(Time::FixedDelta);
}

void AgentMovement::Step(float dt, bool afterStun) {
    const bool waited = runner.IsWaitingToLeap();
    if (waited) Ride(dt);  // the take-off, if it comes now, sets off from there
    // Out of a stun, a jump goes on along its arc at once.
    const Shared::LegStatus status = afterStun ? runner.StepAfterHold(*body, dt) : runner.Step(*body, dt);
    if (waited && !runner.IsWaitingToLeap() && agentAnimation) agentAnimation->TrySetState(CharacterState::Jump);
    // The deck it waited for never came near. Counting it as reached would send the runner on from there in one
    // leap across the whole gap, further than anyone can jump: it tries again from where it set off instead, which
    // the turntable it waited on may have carried it away from.
    if (waited && status == Shared::LegStatus::GaveUp && setOffNode)
        return StartLeg({.destinationNode = setOffNode, .traversalType = NodeTraversalType::Walk});
    if (status == Shared::LegStatus::Arrived || status == Shared::LegStatus::GaveUp ||
        status == Shared::LegStatus::None) {
        Arrive();
    }
}

void AgentMovement::Hold() {
    if (agentRigidbody && !agentRigidbody->useGravity) agentRigidbody->SetVelocity({});
}

void AgentMovement::Board() {
    const Vec3 feet = transform().position();
    const auto ground = Physics::Raycast(feet + Axis::Up * groundCheckOffset, -Axis::Up, groundCheckDistance,
                                         LayerMask::Of(Art::Layers::Ground), Triggers::Ignore);
    deck = ground ? Ref<Transform>(ground->collider->transform()) : Ref<Transform>{};
    if (!deck) return;
    onDeck = deck->InverseTransformPoint(feet);
    turnOnDeck = glm::conjugate(deck->rotation()) * transform().rotation();
}

void AgentMovement::Ride(float dt) {
    if (!deck) return body->Drive({}, dt);
    body->MoveTo(deck->TransformPoint(onDeck), dt);
    transform().SetRotation(deck->rotation() * turnOnDeck);
}

void AgentMovement::Arrive() {
    body->Drive({}, 0);
    Board();
    SetFlags(false, false);
    if (agentAnimation) agentAnimation->TrySetState(CharacterState::Idle);
    const Vec2 range = currentNode ? currentNode->nodeSetting.waitTime : Vec2{};
    if (range.x > range.y) Log::Info("agent movement invalid wait time range");
    if (runner.BeginWait(range)) {
        phase = Phase::Wait;
    } else {
        Choose();
    }
}

void AgentMovement::Choose() {
    const auto next = currentNode ? SelectWeightedRandomConnection(currentNode->Candidates()) : std::nullopt;
    if (!next) return Stop();
    setOffNode = currentNode;
    StartLeg(*next);
}

void AgentMovement::Stop() {
    phase = Phase::Idle;
    runner.Stop();
    if (body) body->Drive({}, 0);
    SetFlags(false, false);
    if (agentAnimation) agentAnimation->TrySetState(CharacterState::Idle);
}

void AgentMovement::ResetMovementState() {
    hitRoutine.Cancel();
    runner.Stop();
    phase = Phase::Idle;
    targetNode = currentNode = setOffNode = {};
    deck = {};
    RestoreBody();
    SetFlags(false, false);
    if (agentRigidbody) {
        agentRigidbody->SetVelocity({});
        agentRigidbody->SetAngularVelocity({});
    }
    if (agentAnimation) agentAnimation->TrySetState(CharacterState::Idle);
}

void AgentMovement::TeleportTo(Vec3 position, Quat rotation) {
    if (!agentRigidbody) return Log::Info("agent movement missing rigidbody");
    agentRigidbody->SetVelocity({});
    agentRigidbody->SetAngularVelocity({});
    transform().SetPose(position, rotation);
}

void AgentMovement::OnDisable() {
    runner.Stop();
    phase = Phase::Idle;
    if (agentRigidbody) agentRigidbody->SetVelocity({});
}

// ---- Reactions to a hit

void AgentMovement::StartShortStun(float duration, std::function<void()> onCompleted) {
    hitRoutine.Cancel();
    if (duration <= 0) {
        if (onCompleted) onCompleted();
        return;
    }
    hitRoutine.Run(ShortStun(duration, std::move(onCompleted)));
}

Task AgentMovement::ShortStun(float duration, std::function<void()> onCompleted) {
    co_await Seconds(duration);
    if (onCompleted) onCompleted();
}

void AgentMovement::StartGetHitSequence(Vec3 effectPosition, float pullDuration, std::function<void()> onCompleted) {
    hitRoutine.Cancel();
    hitRoutine.Run(GetHitSequence(effectPosition, pullDuration, std::move(onCompleted)));
}

void AgentMovement::ApplyKnockback(Vec3 direction, float force, float upwardForce) {
    if (!agentRigidbody) return Log::Info("agent movement missing rigidbody");
    agentRigidbody->SetVelocity({});
    agentRigidbody->AddVelocity(direction * force + Axis::Up * upwardForce);
}

Task AgentMovement::GetHitSequence(Vec3 effectPosition, float pullDuration, std::function<void()> onCompleted) {
    if (!agentRigidbody) {
        Log::Info("agent movement missing rigidbody");
        co_return;
    }
    Animator* animator = agentAnimation ? agentAnimation->animator.Get() : nullptr;
    if (!animator) {
        Log::Info("agent movement missing animator");
        co_return;
    }
    Body& rigid = *agentRigidbody;
    // Kept to be given back at the end; a reset gives back the template's own if the sequence is cut short.
    const bool keptGravity = rigid.useGravity;
    const bool keptTrigger = characterCollider && characterCollider->isTrigger();
    const float keptSpeed = animator->speed();

    rigid.useGravity = false;
    rigid.SetVelocity({});
    rigid.SetAngularVelocity({});
    animator->SetSpeed(0);

    // Up along a short arc to the point over its head.
    const Vec3 start = transform().position();
    for (float elapsed = 0; elapsed < pullDuration; elapsed += Time::Delta()) {
        const float dt = Time::Delta();
        const Vec3 from = Shared::ArcPoint(start, effectPosition, elapsed / pullDuration, pullArcHeight);
        const Vec3 to =
            Shared::ArcPoint(start, effectPosition, std::min(1.0f, (elapsed + dt) / pullDuration), pullArcHeight);
        rigid.SetVelocity(dt > 0 ? (to - from) / dt : Vec3{});
        co_await NextFrame();
    }
    if (pullDuration <= 0) transform().SetPosition(effectPosition);

    // Flung away, under gravity and solid, for a moment.
    const Vec3 away = GetRandomKnockbackDirection();
    animator->SetSpeed(keptSpeed);
    if (agentAnimation) agentAnimation->SetHit(true);
    rigid.SetVelocity({});
    rigid.SetAngularVelocity({});
    rigid.useGravity = true;
    if (characterCollider) characterCollider->SetTrigger(false);
    rigid.AddImpulse(away * knockbackForce + Axis::Up * knockbackUpForce);
    if (knockbackGravityDuration > 0) co_await Seconds(knockbackGravityDuration);

    rigid.SetVelocity({});
    rigid.SetAngularVelocity({});
    rigid.useGravity = keptGravity;
    if (characterCollider) characterCollider->SetTrigger(keptTrigger);
    animator->SetSpeed(keptSpeed);
    co_await Seconds(recoverDelayAfterKnockback);
    if (onCompleted) onCompleted();
}

}  // namespace Quarrow
