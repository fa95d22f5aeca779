/*
 * Carries out the states of an ally, one action class for each, which AllyPlayerBehaviour
 * registers and switches between. An action works on its ally's agent, animator and body, and asks
 * the behaviour for the next state when it is done or cannot go on. The way along the checkpoints
 * runs Move, FindCheckPoint, GoCheckPoint and back to Move, with Jump and ClimbLadder for
 * obstacles; WanderOnly turns it into strolls. States can also be cut short from outside by the
 * ally's timer or by a hit, so what an action changes on agent or body is put back in its OnExit.
 */
#include "engine/anim/animator.h"
#include "engine/async/tweens.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/rivals/ally.h"
#include "modes/glastor/world/check_point.h"

// What an ally does in each of its states.
namespace Glastor {

namespace {

// The point may lie above or below the ground, so it has to be brought onto the mesh before use,
// as GoNear does.
Vec3 RandomAround(Vec3 centre, float radius) {
    return centre + Random().InsideUnitSphere() * radius;
}

/// Whether an ally standing there would be in the near part of the player's view: in front of the camera and not well
/// beyond the player, where it would look as large as the player or larger, across the player or the HUD's buttons.
bool InTheNearView(Vec3 point) {
    constexpr float Beyond = 2;    // metres further from the camera than the player
    constexpr float BodyRoom = 1;  // metres: a body just behind the camera still fills the view's edge
    const auto camera = Camera::Main();
    const auto player = ThePlayer();
    if (!camera || !player || !player->object().IsActive()) return false;
    const Vec3 eye = camera->transform().position();
    // Only the level direction counts. A camera that looks straight down has none, and then no
    // point is held to be in view.
    const Vec3 ahead = Flat(camera->transform().forward());
    if (LengthSquared(ahead) < 1e-6f) return false;
    const Vec3 along = Normalized(ahead);
    const float depth = Dot(Flat(point - eye), along);
    // With the player 5 m ahead of the camera, depths between -1 and 7 m count as near. The
    // distance to the side is not looked at, so a point far to the left at 4 m depth counts too.
    return depth > -BodyRoom && depth < Dot(Flat(player->transform().position() - eye), along) + Beyond;
}

/// Each action holds its ally.
class AllyAction : public FSMAction {
public:
    AllyAction(FSMState& state, AllyPlayer& ally) : FSMAction(state), controller(ally) {}

protected:
    // Not for use in an action's constructor: SetInfo stores the behaviour only after its
    // constructor, which registers the actions, has returned.
    AIBehaviour& Mind() const { return *controller.behaviour; }
    void StopAgent() const {
        if (controller.AgentValid()) controller.navAgent->Stop();
    }
    AllyPlayer& controller;
};

class AllyIdleAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        controller.playerAnimator->SetInfo();
        StopAgent();
        // Drawn again on each entry. The ally's own timer also runs 3 to 6 s and may end the
        // idling first.
        idleDuration = Random().Range(3.0f, 6.0f);
        idleTimer = 0;
    }
    void OnUpdate(float dt) override {
        if ((idleTimer += dt) < idleDuration) return;
        // Makes the Move state that follows a stroll instead of a walk to a checkpoint.
        controller.WanderOnly = true;
        Mind().ChangeState(AiState::Move);
    }

private:
    float idleTimer = 0, idleDuration = 4;
};

// Walks to the saved checkpoint, or strolls from point to point when the ally only wanders or the
// level has no checkpoints.
class AllyMoveAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        if (!controller.AgentValid()) return;
        controller.playerAnimator->Run(true);
        // Copied on entry, so that a later change of WanderOnly does not turn a walk already under
        // way into a stroll.
        isWandering = controller.WanderOnly;
        const auto& checkPoints = Level().checkPoints;
        // The states before this one stop the agent as they enter or leave; without this a new
        // destination would not set it moving.
        controller.navAgent->Resume();
        if (checkPoints.empty() && !isWandering)
            Log::Error("AllyMoveAction: No checkpoints available for {}!", controller.object().name());
        if (checkPoints.empty() || isWandering) {
            targetCheckPointId = -1;
            // A shorter stroll is set first and stands if the longer one below finds no mesh or
            // falls in the player's near view.
            if (isWandering) WanderStep();
            // Set before GoNear, which tests the near view for strolls alone; without checkpoints
            // the ally becomes a wanderer here.
            isWandering = true;
            // The first stroll may reach further than the later ones.
            return GoNear(RandomAround(controller.transform().position(), 20), 2);
        }
        // Held to the last checkpoint: a saved 6 in a level with 5 gives 4.
        targetCheckPointId =
            std::min(Profile().GetCheckPoint(Level().ChapterPlay), static_cast<int>(checkPoints.size()) - 1);
        if (const auto& point = checkPoints[targetCheckPointId]) GoNear(point->transform().position(), 2);
    }
    void OnUpdate(float dt) override {
        if (!controller.AgentValid()) return;
        // Comes ahead of the arrival test, as a link has to be crossed before the rest of the path
        // can be walked.
        if (controller.navAgent->IsOnLink()) return Mind().ChangeState(AiState::Jump);
        // While the path is still being worked out the remaining distance says nothing about
        // arrival.
        if (controller.navAgent->pathPending() || controller.navAgent->remainingDistance() >= 0.6f) return;
        // Arrived: it looks round toward the middle of the world before it goes on.
        if (const Vec3 toMiddle = Flat(-controller.transform().position()); LengthSquared(toMiddle) > 0)
            controller.transform().SetRotation(
                Slerp(controller.transform().rotation(), LookRotation(toMiddle), std::min(1.0f, dt * 5)));
        // A refused or missing point leaves the agent where it is, still arrived, so the next
        // update draws again.
        if (isWandering) return WanderStep();
        const int last = static_cast<int>(Level().checkPoints.size()) - 1;
        // At the last checkpoint there is nothing further to look for and the ally idles.
        Mind().ChangeState(targetCheckPointId < last ? AiState::FindCheckPoint : AiState::Idle);
    }
    void OnExit() override { StopAgent(); }

private:
    void WanderStep() { GoNear(RandomAround(controller.transform().position(), 10), 5); }
    /// A stroll to a place in the near part of the player's view is not taken: the next step draws another.
    void GoNear(Vec3 point, float reach) {
        const auto onMesh = Navigation::NearestPoint(point, reach);
        // A checkpoint is walked to even when it lies in the player's near view; the test holds
        // back strolls only.
        if (onMesh && !(isWandering && InTheNearView(*onMesh))) controller.navAgent->SetDestination(*onMesh);
    }

    int targetCheckPointId = 0;
    bool isWandering = false;
};

// Moves the ally's count on by one and saves it, for GoCheckPoint to read the goal back from the
// profile.
class AllyFindCheckPointAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        if (controller.WanderOnly) return Mind().ChangeState(AiState::Move);
        // Its own count, not the player's: allies that arrive one after another do not carry the player's
        // respawn point on past where any of them has been.
        int& currentCheckPointId = controller.behaviour->currentCheckPointId;
        ++currentCheckPointId;
        // A count that starts at 2 becomes 3, which is saved if the level has at least four
        // checkpoints. Past the last one nothing is saved.
        if (currentCheckPointId < std::ssize(Level().checkPoints)) {
            Profile().SaveCheckPoint(Level().ChapterPlay, currentCheckPointId);
            Log::Info("AllyFindCheckPointAction: {} targeting checkpoint {}", controller.object().name(),
                      currentCheckPointId);
        }
    }
    // The change waits for the first update, so entering has finished its count and save by then.
    void OnUpdate(float) override {
        if (!controller.WanderOnly) Mind().ChangeState(AiState::GoCheckPoint);
    }
};

// Walks to the checkpoint saved in the profile and looks out for edges and ladders on the way.
class AllyGoToCheckPointAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        if (controller.WanderOnly) return Mind().ChangeState(AiState::Move);
        currentCheckPointId = Profile().GetCheckPoint(Level().ChapterPlay);
        if (!controller.AgentValid() || currentCheckPointId >= std::ssize(Level().checkPoints)) return;
        controller.navAgent->Resume();
        const auto& point = Level().checkPoints[currentCheckPointId];
        if (!point) return;
        // The reach is 1 m, tighter than the 2 m of the Move state; a checkpoint farther from the
        // mesh is logged and gets no destination.
        if (const auto onMesh = Navigation::NearestPoint(point->transform().position(), 1)) {
            controller.navAgent->SetDestination(*onMesh);
        } else {
            Log::Error("AllyGoToCheckPointAction: Checkpoint {} is not on NavMesh!", currentCheckPointId);
        }
    }
    void OnUpdate(float) override {
        if (controller.WanderOnly) return Mind().ChangeState(AiState::Move);
        if (!controller.AgentValid()) return;
        if (!controller.navAgent->pathPending() && controller.navAgent->remainingDistance() < 0.5f)
            Mind().ChangeState(AiState::Move);
        // Raised by half a metre and cast one metre ahead along the mesh. A hit asks for Jump,
        // which itself goes back to Move if the agent has no link to cross.
        const Vec3 from = controller.transform().position() + Axis::Up * 0.5f;
        if (Navigation::Raycast(from, from + controller.transform().forward())) {
            Mind().ChangeState(AiState::Jump);
        } else if (Physics::Raycast(controller.transform().position(), controller.transform().forward(), 1,
                                    LayerMask::Named({"Ladder"}), Triggers::Include)) {
            Mind().ChangeState(AiState::ClimbLadder);
        }
    }
    void OnExit() override { StopAgent(); }

private:
    int currentCheckPointId = 0;
};

// Carries the ally over a link by hand, in an arc that takes one second.
class AllyJumpAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        // Without a link to cross there is no jump to make: it walks on.
        const auto& link = controller.navAgent->currentLink();
        if (!link) return Mind().ChangeState(AiState::Move);
        start = controller.transform().position();
        end = link->end;
        time = 0;
        // The agent must not write the transform while the arc does, or the two would pull the
        // body to different places.
        controller.navAgent->updatePosition = controller.navAgent->updateRotation = false;
        controller.playerAnimator->Jump(true);
    }
    void OnUpdate(float dt) override {
        // Landing takes the update after the time has run out: the body is put exactly on the
        // link's end before the agent completes the link and takes over again.
        if (time >= Duration) {
            controller.transform().SetPosition(end);
            controller.playerAnimator->Jump(false);
            controller.navAgent->CompleteLink();
            controller.navAgent->updatePosition = controller.navAgent->updateRotation = true;
            return Mind().ChangeState(AiState::Move);
        }
        time += dt;
        const float t = time / Duration, tc = std::clamp(t, 0.0f, 1.0f);
        // The height term is 0 at both ends and largest halfway: 8 * 0.5 * 0.5 lifts the body 2 m
        // above the straight line.
        controller.transform().SetPosition(start + (end - start) * tc + Axis::Up * (8 * t * (1 - t)));
        if (LengthSquared(end - start) > 0) controller.transform().SetRotation(LookRotation(end - start));
    }
    // Repeats the landing's clean-up for a jump that is cut short, so that the agent does not stay
    // cut off from its body.
    void OnExit() override {
        controller.playerAnimator->Jump(false);
        controller.navAgent->updatePosition = controller.navAgent->updateRotation = true;
    }

private:
    static constexpr float Duration = 1;  // seconds
    Vec3 start{}, end{};
    float time = 0;
};

// Climbs at a steady speed for as long as a ladder is within a metre ahead.
class AllyClimbAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        controller.playerAnimator->ClimpingUp(true);
        controller.rb->useGravity = false;
    }
    void OnUpdate(float) override {
        // Set anew on each update, so that the speed stays the same all the way up.
        controller.rb->SetVelocity(Axis::Up * climbSpeed);
        if (!Physics::Raycast(controller.transform().position(), controller.transform().forward(), 1,
                              LayerMask::Named({"Ladder"}), Triggers::Include))
            Mind().ChangeState(AiState::Move);
    }
    // Without gravity back and the speed cleared, the ally would go on rising after the top.
    void OnExit() override {
        controller.playerAnimator->ClimpingUp(false);
        controller.rb->useGravity = true;
        controller.rb->SetVelocity({});
    }

private:
    float climbSpeed = 2;
};

// Holds the ally for a time that depends on the hit: 2 s frozen or rooted, 3 s for an energy pull,
// 6 s for a black hole and 0.5 s for the rest.
class AllyGotHitAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        timer = 0;
        // Done before Throw switches the agent off, because StopAgent passes over a disabled one.
        StopAgent();
        switch (controller.CurrentHitEffect) {
            case EffectType::FreezeHit:
            case EffectType::RootHit:
                if (controller.playerAnimator->animator) controller.playerAnimator->animator->SetSpeed(0);
                stunDuration = 2;
                break;
            case EffectType::EnergyPull: Throw(3, false); break;
            case EffectType::BlackHolePull: Throw(6, true); break;
            default: stunDuration = 0.5f; break;
        }
    }
    void OnUpdate(float dt) override {
        if ((timer += dt) >= stunDuration) Mind().ChangeState(AiState::Move);
    }
    // Undoes the halted animator, the disabled agent and the loosened body together, also when the
    // stun is cut short.
    void OnExit() override { controller.ResetStatus(); }

private:
    void Throw(float seconds, bool blackHole) {
        stunDuration = seconds;
        // An enabled agent would hold the body to the mesh and keep it from being lifted or
        // thrown.
        if (controller.navAgent) controller.navAgent->SetEnabled(false);
        const Vec3 away = Random().OnUnitSphere();
        if (blackHole) {
            controller.rb->SetKinematic(true);
            MoveTo(controller.transform(), controller.transform().position() + Axis::Up, 6)
                .SetEase(Ease::OutQuart)
                .OnComplete(&controller, [ally = &controller, away] {
                    ally->rb->SetKinematic(false);
                    // Multiplying by the mass makes the throw equally fast for light and heavy
                    // bodies.
                    ally->rb->AddImpulse(Vec3{2 * away.x, 1, 2 * away.z} * ally->rb->mass);
                });
        } else {
            // Held where it stands for half a second, then thrown.
            controller.rb->SetKinematic(false);
            MoveTo(controller.transform(), controller.transform().position(), 0.5f)
                .SetEase(Ease::OutQuad)
                .OnComplete(&controller, [ally = &controller, away] {
                    // The height part cannot point down: a drawn y of -0.3 gives 2 * 0.8 = 1.6,
                    // and the range is 1 to 3.
                    ally->rb->AddImpulse(Vec3{2 * away.x, 2 * (std::abs(away.y) + 0.5f), 2 * away.z} * ally->rb->mass);
                });
        }
    }
    float timer = 0, stunDuration = 0.5f;
};

class AllyDieAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        controller.playerAnimator->Die();
        StopAgent();
    }
    void OnUpdate(float) override { Mind().ChangeState(AiState::Idle); }
};

class AllyFindTarget : public AllyAction {
public:
    using AllyAction::AllyAction;
};

// Runs after the target until it is in reach, then stops, turns and swings once, and leaves the
// next state to the ally's draw.
class AllyAttackAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnUpdate(float dt) override {
        if (!controller.AgentValid()) return;
        if (!controller.Target || !static_cast<Object&>(*controller.Target).IsActive())
            return Mind().ChangeState(AiState::FindTarget);
        const Vec3 to = controller.Target->position() - controller.transform().position();
        if (Length(to) > controller.GetAttackRange()) {
            controller.navAgent->Resume();
            controller.playerAnimator->Run(true);
            // The path is asked for at most every 0.2 s during the chase, not on each update. The
            // timer starts at 0, so the first chase sets off at once.
            if ((updatePathTimer -= dt) <= 0) {
                controller.navAgent->SetDestination(controller.Target->position());
                updatePathTimer = 0.2f;
            }
            return;
        }
        StopAgent();
        controller.playerAnimator->Run(false);
        // Turning needs a level direction, which a target straight above or below does not give.
        if (LengthSquared(Flat(to)) > 0)
            controller.transform().SetRotation(
                Slerp(controller.transform().rotation(), LookRotation(Flat(to)), std::min(1.0f, dt * 10)));
        if (Time::Now() < controller.nextAttackTime) return;
        controller.AllyWeapon->PerformAttack();
        // Set before the draw, which may leave this state. With the default cooldown of 1 s, a
        // swing at 12.0 allows the next from 13.0, even if the ally has been in other states
        // between.
        controller.nextAttackTime = Time::Now() + controller.currentAttackCooldown;
        controller.ResetToRandomBehavior();
    }
    void OnExit() override { StopAgent(); }

private:
    float updatePathTimer = 0;
};

}  // namespace

AllyPlayerBehaviour::AllyPlayerBehaviour(AllyPlayer& ally) : AIBehaviour("ally"), controller(ally) {
    Register<AllyIdleAction>(AiState::Idle, ally);
    Register<AllyMoveAction>(AiState::Move, ally);
    Register<AllyDieAction>(AiState::Die, ally);
    Register<AllyGoToCheckPointAction>(AiState::GoCheckPoint, ally);
    Register<AllyFindCheckPointAction>(AiState::FindCheckPoint, ally);
    Register<AllyJumpAction>(AiState::Jump, ally);
    Register<AllyClimbAction>(AiState::ClimbLadder, ally);
    Register<AllyGotHitAction>(AiState::GotHit, ally);
    Register<AllyFindTarget>(AiState::FindTarget, ally);
    Register<AllyAttackAction>(AiState::Attack, ally);
}

void AllyPlayerBehaviour::StartBehavior(AiState state) {
    // Read before the first state is entered, so that the ally's own way starts from where the
    // chapter was saved.
    currentCheckPointId = Profile().GetCheckPoint(Level().ChapterPlay);
    StartCalculating();
    ChangeState(state);
}

// Sets the run animation for the state asked for. Attack counts as not moving here; its own update
// turns the run on while it closes in.
void AllyPlayerBehaviour::OnStateAsked(AiState state) {
    const bool moving = state == AiState::Move || state == AiState::FindCheckPoint || state == AiState::GoCheckPoint;
    controller.playerAnimator->Run(moving);
}

// The same draw as the ally's timer makes, but without setting that timer back.
void AllyPlayerBehaviour::DecideNextGoal() {
    controller.ChooseRandomBehavior();
}

}  // namespace Glastor
