/*
 * Moves a guard between catching, running, looking and sleeping. The states share the controller's
 * data, above all `target`, and most hand over by calling `ChangeState`. A catch without a target
 * falls back to looking, looking sends the guard to its house point through the run state, and
 * arriving there clears the target and puts it to sleep. Catching and chasing borrow the agent's
 * steering through `PursuitMode`, so the `Exit` of both states gives it back.
 */
#include "modes/fendly/rivals/guard_states.h"

#include "modes/fendly/game_controller.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/rivals/guard_triggers.h"

namespace Fendly {

void PursuitMode::Settings::ApplyTo(NavAgent& agent) const {
    agent.stoppingDistance = stoppingDistance;
    agent.acceleration = acceleration;
    agent.angularSpeed = angularSpeed;
    agent.autoBraking = autoBraking;
}

void PursuitMode::Begin(NavAgent& agent, float stoppingDistance) {
    constexpr float Sudden = 999;
    // Read before the next line overwrites the agent. A second `Begin` without an `End` between
    // would store the pursuit's values as the agent's own, so the two have to alternate.
    saved = {agent.stoppingDistance, agent.acceleration, agent.angularSpeed, agent.autoBraking};
    Settings{stoppingDistance, Sudden, Sudden, true}.ApplyTo(agent);
}

void PursuitMode::End(NavAgent& agent) {
    // The exchange empties `saved`, so the values go back once; the `Exit` of a plain run, which
    // began no pursuit, changes nothing.
    if (const auto settings = std::exchange(saved, {})) settings->ApplyTo(agent);
}

void NpcCatchPlayerState::Enter(NpcController& npc) {
    constexpr float StoppingShare = 0.6f;  // of its reach
    npc.SetRunAnim();
    npc.SetupCatchMoveSpeed();
    // Stops well inside the reach that `Update` tests: a `catchRange` of 2 gives a stopping
    // distance of 1.2. Stopping at the very edge could leave the rider just out of reach.
    pursuit.Begin(*npc.agent, npc.catchRange * StoppingShare);
}

void NpcCatchPlayerState::Update(NpcController& npc, float) {
    if (!npc.target) return npc.ChangeState(npc.lookingState);
    const Vec3 rider = npc.target->position();
    const bool isInReach = FlatDistance(npc.transform().position(), rider) <= npc.catchRange;
    // Being near is not enough. The zone must still hold its trigger, or the guard just keeps
    // moving towards the rider.
    if (isInReach && npc.houseNpc->npcZone->HasTriggered()) return npc.CatchPlayer();
    npc.MoveToByDataSpeed(rider);
}

void NpcCatchPlayerState::Exit(NpcController& npc) {
    npc.StopDataSpeedRamp();
    pursuit.End(*npc.agent);
}

void NpcRunState::Enter(NpcController& npc) {
    npc.SetRunAnim();
    if (npc.isChasingTransformedPlayer) {
        pursuit.Begin(*npc.agent, npc.chaseTransformedStopDistance);
        Ui().warningPanel->ShowWarningUntilHide("");
        npc.MoveToByPlayerSpeedPlus(npc.target->position());
    } else if (npc.target) {
        npc.MoveTo(npc.target->position());
    }
}

void NpcRunState::Update(NpcController& npc, float) {
    constexpr float ArrivalTolerance = 0.35f;
    if (npc.isChasingTransformedPlayer) return Chase(npc);
    if (!npc.target) return npc.ChangeState(npc.sleepState);
    npc.MoveTo(npc.target->position());
    if (!npc.ReachedDestination(ArrivalTolerance)) return;
    // Only arrival at the house point leads to sleep. At another target the guard looks around
    // first, and that state then sends it home.
    if (npc.target != npc.houseNpc->pointHouse) return npc.ChangeState(npc.lookingState);
    npc.target = nullptr;
    npc.ChangeState(npc.sleepState);
}

void NpcRunState::Chase(NpcController& npc) {
    const auto player = Controller().playerController;
    // Tested on every update, since the player can die or lose the transformation in the middle of
    // a chase.
    if (!player || !player->isTransformed || player->isDie) return npc.ForceBackToHouseAndSleep();
    npc.npcAction->colAttack->SetEnabled(true);
    npc.target = player->transform();
    npc.MoveToByPlayerSpeedPlus(npc.target->position());
}

void NpcRunState::Exit(NpcController& npc) {
    pursuit.End(*npc.agent);
    npc.npcAction->colAttack->SetEnabled(false);
}

void NpcLookingState::Enter(NpcController& npc) {
    timer = 0;
    npc.StopMove();
    npc.SetIdleAnim();
}

void NpcLookingState::Update(NpcController& npc, float dt) {
    npc.LookAtTarget();
    // With a duration of 2 and steps of 0.5 the fourth update brings the timer to 2 and lets the
    // guard go.
    if ((timer += dt) < duration) return;
    // Set before the change of state, because `NpcRunState::Enter` moves to whatever `target`
    // holds.
    npc.target = npc.houseNpc->pointHouse;
    npc.ChangeState(npc.runState);
}

void NpcSleepState::Enter(NpcController& npc) {
    npc.npcAction->sleepObj->SetActive(true);
    npc.StopMove();
    npc.transform().SetRotation(npc.houseNpc->pointHouse->rotation());
    npc.SetSleepAnim();
}

void NpcSleepState::Exit(NpcController& npc) {
    npc.npcAction->sleepObj->SetActive(false);
}

}  // namespace Fendly
