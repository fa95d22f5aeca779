/*
 * Runs a guard as a state machine: it walks between randomly drawn patrol points, chases the
 * player while the trigger volume reports it inside, and kills it at catch distance. TeacherAI
 * builds the machine in OnStart and ticks it from OnTickableUpdated, and the state actions act
 * through the guard's agent and animator. Both working states share `target`: it is a patrol point
 * in Move and the player's transform in Attack.
 */
#include "modes/glastor/rivals/guard.h"

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"

namespace Glastor {

namespace {

class TeacherIdleAction : public FSMAction {
public:
    TeacherIdleAction(FSMState& state, TeacherAI& teacher) : FSMAction(state), teacherAI(teacher) {}
    // Idle is only a way in: entering it asks for Move at once.
    void OnEnter() override { teacherAI.Behaviour->ChangeState(AiState::Move); }

private:
    TeacherAI& teacherAI;
};

class TeacherMoveAction : public FSMAction {
public:
    TeacherMoveAction(FSMState& state, TeacherAI& teacher) : FSMAction(state), _teacher(teacher) {}

    void OnEnter() override {
        _teacher.teacherAnimator->Run(true);
        _teacher.teacherAnimator->SetIDle();
        // The draw replaces the player's transform that a chase left in `target`.
        _teacher.PickPatrolPoint();
    }

    void OnUpdate(float) override {
        const auto player = ThePlayer();
        // A dead player is left alone, so after a catch the guard keeps patrolling until the
        // player lives again.
        if (_teacher.PlayerInVolume() && player && !player->isDie) {
            _teacher.target = player->transform();
            return _teacher.Behaviour->ChangeState(AiState::Attack);
        }
        // The catch distance doubles as the arrival distance: 1.2 m from the point counts as
        // reached.
        if (_teacher.target &&
            Distance(_teacher.transform().position(), _teacher.target->position()) <= TeacherAI::CatchDistance)
            _teacher.PickPatrolPoint();
    }

private:
    TeacherAI& _teacher;
};

class TeacherAttackAction : public FSMAction {
public:
    TeacherAttackAction(FSMState& state, TeacherAI& teacher) : FSMAction(state), _teacher(teacher) {}

    void OnUpdate(float) override {
        if (!_teacher.PlayerInVolume()) return _teacher.Behaviour->ChangeState(AiState::Move);
        const auto player = ThePlayer();
        if (!player || player->isDie || !_teacher.target) return;
        // Set again on every update, because the player moves and the agent is given a position,
        // not a transform.
        _teacher.agent->SetDestination(_teacher.target->position());
        if (Distance(_teacher.transform().position(), _teacher.target->position()) > TeacherAI::CatchDistance) return;
        player->Die();
        _teacher.teacherAnimator->Attack();
        After(1, [this] { _teacher.Behaviour->ChangeState(AiState::Move); });
    }

private:
    TeacherAI& _teacher;
};

}  // namespace

TeacherAIBehaviour::TeacherAIBehaviour(TeacherAI& teacher) : AIBehaviour("teacherAI") {
    Register<TeacherAttackAction>(AiState::Attack, teacher);
    Register<TeacherMoveAction>(AiState::Move, teacher);
    Register<TeacherIdleAction>(AiState::Idle, teacher);
}

void TriggerPlayer::OnTriggerStay(Collider& other) {
    if (other.HasTag(Tags::Player)) triggered = true;
}

void TriggerPlayer::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player)) triggered = false;
}

void TeacherAnimator::SetIDle() {
    if (animator) animator->SetTrigger(AnimatorParameters::IDLE);
}
void TeacherAnimator::Run(bool on) {
    if (animator) animator->SetBool(AnimatorParameters::IS_MOVING, on);
}
void TeacherAnimator::Attack() {
    if (animator) animator->SetTrigger(AnimatorParameters::ATTACK);
}

void TeacherAI::OnStart() {
    Behaviour = std::make_unique<TeacherAIBehaviour>(*this);
    Behaviour->StartCalculating();
    Behaviour->ChangeState(AiState::Idle);
    Behaviour->ChangeState(AiState::Move);
}

void TeacherAI::OnDestroy() {
    if (Behaviour) Behaviour->Stop();
}

void TeacherAI::OnTickableUpdated(float dt) {
    if (!Behaviour) return;
    Behaviour->Update(dt);
    // Copied after the update, so that a change of state made during this tick shows at once.
    aiState = Behaviour->CurrentState;
}

bool TeacherAI::PlayerInVolume() const {
    return triggerPlayer && triggerPlayer->triggered;
}

void TeacherAI::PickPatrolPoint() {
    if (points.empty()) return;
    // The index must stay below the size: with 4 points it runs from 0 to 3. The draw may give the
    // point where the guard already stands; Move then finds it reached and draws again.
    target = points[Random().Range(0, static_cast<int>(points.size()))];
    if (target) agent->SetDestination(target->position());
}

}  // namespace Glastor
