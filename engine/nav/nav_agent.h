#pragma once

#include <optional>

#include "engine/nav/nav_path.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/roster.h"

namespace Engine {

class NavMesh;

/// The link that an agent is on, in the direction in which it is going.
struct LinkCrossing {
    Vec3 start;
    Vec3 end;
};

/// Walks its object over the navigation mesh, each frame after the tweens. Agents pass through each other.
///
/// Enabling it puts it on the mesh nearby, and disabling it forgets its path. Writing the transform moves it and keeps
/// it on the mesh: a short move slides along the edges, a long one lands on the mesh where it ends.
/// Off the mesh it stands still and refuses destinations; nothing here is a fault.
class NavAgent final : public BuiltInComponent, public PhysicsActor {
public:
    float speed = 3.5f;             // metres a second
    float acceleration = 8;         // metres a second squared
    float angularSpeed = 120;       // degrees a second
    float stoppingDistance = 0;     // it comes to rest this far from the end of its path
    float baseOffset = 0;           // the object's height above the ground
    bool autoBraking = true;        // slows down before the end; it never overshoots either way
    bool autoTraverseLinks = true;  // false: it halts on a link until `CompleteLink` or `Warp`
    bool updatePosition = true;     // false: it and the transform go their own ways
    bool updateRotation = true;

    bool IsOnMesh();

    /// Plans at once, to the reachable point nearest to `target`. False when it or the target is far from the mesh.
    bool SetDestination(Vec3 target);

    /// The end of its path; where it stands when it has none.
    Vec3 destination();

    /// True only for a destination given on a link, which is planned from the other side.
    bool pathPending() const { return crossing && goal && !searchedFor; }

    /// From a new destination until the very end of the path, or until `ResetPath`.
    bool hasPath() const { return goal.has_value(); }

    /// Along the path; 0 without one.
    float remainingDistance();

    /// It halts at once.
    void ResetPath();

    /// A stopped agent halts at once and keeps its path. It stays stopped through new destinations.
    bool isStopped() const { return stopped; }
    void Stop() { stopped = true; }
    void Resume() { stopped = false; }

    /// Puts it on the mesh near `position`, at rest and without a path. False, and it is there all the same but off
    /// the mesh, when none is near.
    bool Warp(Vec3 position);

    /// With a path it keeps the part of a written velocity that points along it; without one it drifts to a halt.
    Vec3 velocity() const { return currentVelocity; }
    void SetVelocity(Vec3 velocity) { currentVelocity = velocity; }

    bool IsOnLink() const { return crossing.has_value(); }
    const std::optional<LinkCrossing>& currentLink() const { return crossing; }

    /// Puts it at the end of the link that it is on, to go on from there.
    void CompleteLink();

private:
    friend void Navigation::AdvanceAgents();

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float dt);
    void FollowTransform();
    bool Land(Vec3 feet);
    void Displace(Vec3 feet);
    bool Plan(Vec3 target);
    void ReachCorner();
    void Walk(float dt);
    void Drift(float dt);
    void Cross(float dt);
    void Travel(float distance);
    void Face(float dt);
    void WriteTransform();
    float PathLength() const;
    Vec3 Heading() const;

    Roster<NavAgent> roster;
    Ref<NavMesh> mesh;
    NavPlace place;
    Vec3 seenAt;       // the transform's position when the two last agreed
    Vec3 lastWritten;  // where game code last put the transform
    int lastWriteFrame = 0;
    std::optional<Vec3> goal;
    std::optional<Vec3> searchedFor;  // the goal when the path was last worked out in full
    NavPath path;
    std::optional<LinkCrossing> crossing;
    Vec3 currentVelocity;
    bool stopped = false;
    bool misplaced = false;  // the transform is not yet where it stands
};

}  // namespace Engine
