/*
 * Moves a rival along the node graph on behalf of its states. `PickConnection` sets the target and
 * starts the runner, `StepToTarget` or the `Jump` routine advances it, and on arrival the target
 * becomes the current node. All of them share the one runner, so a leg must be picked before it is
 * stepped.
 */
#include "modes/kelvora/rivals/bot.h"

#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/rivals/bot_states.h"
#include "modes/shared/rivals/agent_walker.h"
#include "modes/shared/walker/animator_parameters.h"

namespace Kelvora {

using namespace Common::AnimatorParameters;

void kvBotController::OnTickableEnabled() {
    TickableBehaviour::OnTickableEnabled();
    EffectSpawn->Play();
    isNew = true;
}

void kvBotController::OnTickableDisabled() {
    TickableBehaviour::OnTickableDisabled();
    ChangeState(nullptr);
    runner.Stop();
    // The next spawn may be elsewhere on the tower, so no node is carried over.
    currentNode = targetNode = nullptr;
    SetFalling(false);
    effStun->SetActive(false);
    anim->Rebind();
}

void kvBotController::OnTickableUpdated(float dt) {
    // The search waits for the first update after enabling, so it starts from where the bot stands
    // by then.
    if (std::exchange(isNew, false)) {
        currentNode = FindNearestNode();
        ChangeState(std::make_shared<BotMoveState>());
    }
    UpdateState(dt);
}

Ref<AgentNode> kvBotController::FindNearestNode() const {
    const auto graph = Level().agentController;
    return graph ? graph->Nearest(transform().position()) : nullptr;
}

std::optional<NodeTraversalType> kvBotController::PickConnection() {
    using enum NodeTraversalType;
    using Leg = Shared::RunnerLeg;
    const auto way = currentNode ? currentNode->GetNextConnectionByWeight() : std::nullopt;
    // A dead end returns before the target or the runner is touched.
    if (!way || !way->destinationNode) return {};
    targetNode = way->destinationNode;
    Shared::TurnTowards(transform(), targetNode->position());

    Shared::RunnerFigures& figures = runner.figures;
    figures.walkSpeed = figures.climbSpeed = moveSpeed;
    figures.jumpHeight = JumpForce;
    figures.jumpDuration = durationJump;
    const Leg leg = way->traversalType == Jump ? Leg::Jump : way->traversalType == Climb ? Leg::Climb : Leg::Walk;
    Shared::PlacedBody body(transform());
    runner.Start(leg, targetNode->transform(), body);
    return way->traversalType;
}

LegStatus kvBotController::StepToTarget(float dt) {
    Shared::PlacedBody body(transform());
    return runner.Step(body, dt);
}

void kvBotController::BeginWait() {
    runner.BeginWait(currentNode ? currentNode->nodeSetting.waitTime : Vec2{});
}

void kvBotController::StartJump() {
    jump = RunRoutine(Jump());
}

// It finishes its arc whatever happens to its state meanwhile.
Task kvBotController::Jump() {
    anim->SetBool(IS_JUMP, true);
    for (;;) {
        Shared::PlacedBody body(transform());
        if (runner.Step(body, Time::Delta()) != LegStatus::Running) break;
        co_await NextFrame();
    }
    anim->SetBool(IS_JUMP, false);
    currentNode = targetNode;
    // Without a state the bot was interrupted in mid-air: the landing still records the node, but
    // the slap reaction decides when it walks on.
    if (currentState()) GoOnFromNode(*this);
}

void kvBotController::SetFalling(bool isFalling) {
    // The two switches go together: falling needs a solid collider to land on the floors, while on
    // the graph the runner alone moves the body.
    object().Get<Collider>().SetTrigger(!isFalling);
    rb->SetKinematic(!isFalling);
}

void kvBotController::ResetPhysics() {
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
}

void kvBotController::SetMoveAnim(bool moving) {
    anim->SetBool(IS_MOVE, moving);
}

}  // namespace Kelvora
