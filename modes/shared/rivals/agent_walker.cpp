/*
 * Starts, stops and turns a navigating agent, and judges when it has arrived. `WalkTo` resumes the
 * agent first because `Halt` leaves it stopped.
 */
#include "modes/shared/rivals/agent_walker.h"

namespace Shared {

void WalkTo(NavAgent& agent, Vec3 position) {
    agent.Resume();
    agent.SetDestination(position);
}

void Halt(NavAgent& agent) {
    agent.Stop();
    agent.ResetPath();
}

bool HasArrived(NavAgent& agent, float tolerance) {
    if (!agent.IsOnMesh()) return true;
    if (agent.pathPending() || agent.remainingDistance() > tolerance) return false;
    // Being within the tolerance is not enough: while it has a path and still moves faster than
    // about 0.22 metres a second, it has not arrived.
    return !agent.hasPath() || !IsWalking(agent);
}

bool IsWalking(const NavAgent& agent) {
    constexpr float RestingSpeedSquared = 0.05f;
    return !agent.isStopped() && LengthSquared(agent.velocity()) > RestingSpeedSquared;
}

void TurnTowards(Transform& body, Vec3 point, float share) {
    constexpr float TooNearSquared = 0.001f;
    const Vec3 way = Flat(point - body.position());
    if (LengthSquared(way) > TooNearSquared) body.SetRotation(Slerp(body.rotation(), LookRotation(way), share));
}

}  // namespace Shared
