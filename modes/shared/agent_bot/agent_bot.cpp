/*
 * Hands a rival back and forth between its navigation agent and physics. While it walks, the body
 * is kinematic and the agent moves it; a knock-back, pull or explosion makes the body loose so
 * that impulses act on it. ResetStatus and RecoverFromStun go the other way: body first, then
 * animation, then the agent, which RegainMesh puts back on the mesh.
 */
#include "modes/shared/agent_bot/agent_bot.h"

#include "art/characters/character.h"
#include "art/layers.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "modes/shared/agent_bot/bot_animator.h"

namespace Shared {

void AddAgentBody(Object& root, AgentBotBody& bot, std::string tag) {
    constexpr float Radius = 0.45f, Height = Art::Character::Height;
    root.SetTag(std::move(tag)).SetLayer(Art::Layers::Rival);
    // The centre is raised by half the height, so that the capsule stands on the root's origin.
    bot.col = root.Add<CapsuleCollider>(Radius, Height, Vec3{0, Height / 2, 0});
    bot.rb = root.Add<Body>().SetKinematic();
    bot.rb->drag = 1;
    bot.navAgent = root.Add<NavAgent>();
    bot.navAgent->acceleration = 50;
    bot.navAgent->angularSpeed = 720;
}
namespace {

// Metres within which the mesh is looked for. A blast can leave a bot in mid-air or on top of a wall.
constexpr float SpawnReach = 5;
constexpr float RecoveryReach = 40;

constexpr float KnockBackImpulse = 12;
constexpr float BlastImpulse = 25;
constexpr float BlastSpin = 15;
constexpr float PullSeconds = 0.5f;
constexpr float LiftSeconds = 6;

}  // namespace

bool AgentBotBody::CanWalk() const {
    return navAgent->IsActiveAndEnabled() && navAgent->IsOnMesh();
}

void AgentBotBody::MoveTo(Vec3 target) {
    if (!CanWalk()) return;
    navAgent->Resume();
    navAgent->SetDestination(target);
}

void AgentBotBody::StopAgent() {
    if (CanWalk()) navAgent->Stop();
}

bool AgentBotBody::IsNearDestination(float metres) const {
    // While a path is pending, the remaining distance does not yet describe the new destination
    // and could pass for an arrival.
    return CanWalk() && !navAgent->pathPending() && navAgent->remainingDistance() <= metres;
}

void AgentBotBody::StandStill() {
    StopAgent();
    animator1->Moving(false);
    animator1->SetIDle();
}

void AgentBotBody::WaitAndReturn() {
    After(Random().Range(3.0f, 5.0f), [this] { Mind().DecideNextGoal(); });
}

void AgentBotBody::ResetStatus() {
    rb->SetKinematic();
    animator1->Recover();
    RegainMesh(SpawnReach);
}

void AgentBotBody::RegainMesh(float reach) {
    navAgent->SetEnabled(true);
    if (!navAgent->IsOnMesh()) {
        const Vec3 at = transform().position();
        const auto nearest = Navigation::NearestPoint(at, reach);
        // Without a point in reach the agent stays switched on but off the mesh, so CanWalk is
        // false and later orders to walk do nothing.
        if (!nearest) {
            return Log::Warning("[BotController] {} không thể tìm thấy NavMesh tại ({}, {}, {})", object().name(), at.x,
                                at.y, at.z);
        }
        navAgent->Warp(*nearest);
    }
    navAgent->Resume();
    navAgent->SetVelocity({});
}

void AgentBotBody::HandlePhysicalKnockback() {
    animator1->GetHit();
    // Flattening comes after normalising, so height weakens the sideways push: an offset of (3, 4,
    // 0) gives 0.6, an impulse of 7.2 sideways against 12 up. An attacker straight above or below
    // leaves almost nothing, and the bot is then thrown backwards.
    Vec3 away = Flat(Normalized(transform().position() - LastAttackerPosition));
    if (LengthSquared(away) < 1e-10f) away = -transform().forward();
    rb->SetKinematic(false).SetVelocity({});
    rb->AddImpulse((away + Axis::Up) * KnockBackImpulse);
}

void AgentBotBody::ApplyFreezeLogic() {
    animator1->animator->SetSpeed(0);
}

void AgentBotBody::ApplyPhysicsPullAndExplode() {
    rb->SetKinematic(false);
    // The target is where the bot already stands, so the tween serves as a half-second hold before
    // the impulse, whose upward part lies between 1 and 3.
    Engine::MoveTo(transform(), transform().position(), PullSeconds).OnComplete(this, [this] {
        const Vec3 way = Random().OnUnitSphere();
        rb->AddImpulse(Vec3{way.x, std::abs(way.y) + 0.5f, way.z} * 2.0f);
    });
}

void AgentBotBody::ApplyPhysicsPullAndExplodeBlackHole() {
    // Kinematic during the lift, so that gravity does not work against the tween.
    rb->SetKinematic();
    Engine::MoveTo(transform(), transform().position() + Axis::Up, LiftSeconds)
        .SetEase(Ease::OutQuart)
        .OnComplete(this,
                    [this] { rb->SetKinematic(false).AddImpulse(Flat(Random().OnUnitSphere()) * 2.0f + Axis::Up); });
}

void AgentBotBody::ExecuteExplosion() {
    ShowExplosion();
    // The upward part is at least 0.5, so the bot leaves the ground and the vector has a length to
    // normalise.
    const Vec3 way{Random().Range(-1.0f, 1.0f), Random().Range(0.5f, 1.0f), Random().Range(-1.0f, 1.0f)};
    navAgent->SetEnabled(false);
    rb->SetKinematic(false).AddImpulse(Normalized(way) * BlastImpulse);
    rb->AddTorqueImpulse(Random().InsideUnitSphere() * BlastSpin);
    Log::Info("BOOM! Bot exploded.");
}

void AgentBotBody::RecoverFromStun() {
    rb->SetKinematic();
    // Only the yaw is kept, which stands a tumbled bot upright.
    transform().SetRotation(Yaw(transform().yaw()));
    animator1->Recover();
    RegainMesh(RecoveryReach);
}

}  // namespace Shared
