#include "modes/kelvora/rivals/bot.h"

#include "hub/kit/animator_parameters.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/rivals/bot_states.h"
#include "modes/shared/rivals/agent_walker.h"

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
    currentNode = targetNode = nullptr;
    SetFalling(false);
    effStun->SetActive(false);
    anim->Rebind();
}

void kvBotController::OnTickableUpdated(float dt) {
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
    const auto way = currentNode ? currentNode->GetNextConnectionByWeight() : std::nullopt;
    if (!way || !way->destinationNode) return {};
    targetNode = way->destinationNode;
    Shared::TurnTowards(transform(), targetNode->position());
    return way->traversalType;
}

bool kvBotController::StepToTarget(float dt) {
    constexpr float ArrivalDistance = 0.05f;
    const Vec3 goal = targetNode->position();
    transform().SetPosition(MoveTowards(transform().position(), goal, moveSpeed * dt));
    return Distance(transform().position(), goal) < ArrivalDistance;
}

void kvBotController::StartJump() {
    jump = RunRoutine(Jump(targetNode->position()));
}

Task kvBotController::Jump(Vec3 end) {
    const Vec3 start = transform().position();
    anim->SetBool(IS_JUMP, true);
    for (float t = 0; t < 1; co_await NextFrame()) {
        t = Clamp01(t + Time::Delta() / durationJump);
        transform().SetPosition(Lerp(start, end, t) + Axis::Up * JumpForce * std::sin(Pi * t));
    }
    transform().SetPosition(end);
    anim->SetBool(IS_JUMP, false);
    currentNode = targetNode;
    if (currentState()) GoOnFromNode(*this);
}

void kvBotController::SetFalling(bool isFalling) {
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
