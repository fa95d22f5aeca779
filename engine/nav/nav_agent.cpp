#include "engine/nav/nav_agent.h"

#include "engine/nav/nav_mesh.h"
#include "engine/physics/collide/space.h"

namespace Engine {
namespace {

constexpr float LongestShove = 3;   // metres. A longer write of the transform is a teleport
constexpr float SameGoal = 1;       // metres that a goal may wander before its path is searched for again
constexpr float Tolerance = 2e-3f;  // metres
constexpr float EdgeStep = 0.5f;    // metres: well under the gap that the mesh leaves round a wall, twice the radius

bool EndsOnLink(const NavPath& path) {
    return path.size() > 1 && path[path.size() - 2].startsLink;
}

}  // namespace

bool NavAgent::IsOnMesh() {
    if (!IsActiveAndEnabled()) return false;
    FollowTransform();
    return static_cast<bool>(mesh);
}

bool NavAgent::SetDestination(Vec3 target) {
    if (!IsOnMesh()) return false;
    if (crossing) {
        if (!mesh->Locate(target)) return false;
        searchedFor.reset();
    } else if (searchedFor && Distance(*searchedFor, target) < SameGoal && !path.empty() && !EndsOnLink(path)) {
        // A chase gives a new destination each frame: moving the end of the path is enough.
        path.back().place = mesh->Slide(path.back().place, target);
    } else if (!Plan(target)) {
        return false;
    }
    goal = target;
    return true;
}

bool NavAgent::Plan(Vec3 target) {
    const auto end = mesh->Locate(target);
    if (!end) return false;
    path = mesh->FindPath(place, *end);
    searchedFor = target;
    return true;
}

Vec3 NavAgent::destination() {
    if (!IsOnMesh() || !goal) return transform().position();
    return pathPending() ? *goal : mesh->OnGround(path.back().place.point);
}

float NavAgent::remainingDistance() {
    if (!IsOnMesh() || !goal) return 0;
    return pathPending() ? Distance(place.point, crossing->end) + Distance(crossing->end, *goal) : PathLength();
}

float NavAgent::PathLength() const {
    float length = 0;
    NavCorner from{place, crossing.has_value()};
    for (const NavCorner& corner : path) {
        const Vec3 leg = corner.place.point - from.place.point;
        length += Length(from.startsLink ? leg : Flat(leg));
        from = corner;
    }
    return length;
}

Vec3 NavAgent::Heading() const {
    for (const NavCorner& corner : path) {
        const Vec3 leg = Flat(corner.place.point - place.point);
        if (Length(leg) > Tolerance) return Normalized(leg);
    }
    return {};
}

void NavAgent::ResetPath() {
    goal.reset();
    searchedFor.reset();
    path.resize(crossing ? 1 : 0);  // a link is crossed to its end
    currentVelocity = {};
}

bool NavAgent::Warp(Vec3 position) {
    crossing.reset();
    ResetPath();
    transform().SetPosition(position);
    mesh = nullptr;
    if (!IsOnMesh()) return false;
    transform().SetPosition(mesh->OnGround(place.point) + Axis::Up * baseOffset);
    seenAt = transform().position();
    return true;
}

void NavAgent::CompleteLink() {
    if (!IsOnMesh() || !crossing) return;
    crossing.reset();
    ReachCorner();
    WriteTransform();
}

void NavAgent::ReachCorner() {
    const NavCorner corner = path.front();
    path.erase(path.begin());
    place = corner.place;
    if (corner.startsLink) {
        crossing = {mesh->OnGround(place.point), mesh->OnGround(path.front().place.point)};
        return;
    }
    if (goal && !searchedFor) Plan(*goal);
    if (path.empty()) ResetPath();
}

void NavAgent::OnWake() {
    Collide::TheSpace().NoteNewActor(object());
}

void NavAgent::OnEnable() {
    roster.Join(*this);
}

void NavAgent::OnDisable() {
    roster.Leave();
    crossing.reset();
    ResetPath();
    mesh = nullptr;
}

void NavAgent::FollowTransform() {
    const Vec3 position = transform().position();
    const Vec3 feet = position - Axis::Up * baseOffset;
    if (!mesh) {
        crossing.reset();
        if (!Land(feet)) ResetPath();
    } else if (!updatePosition || seenAt == position) {
        return;
    } else if (crossing) {
        place.point = feet;  // game code is carrying it over
    } else {
        Displace(feet);
    }
    seenAt = position;
    misplaced = !crossing;
}

void NavAgent::Displace(Vec3 feet) {
    // A knock-back goes on writing points along its line after a wall has stopped the agent: still a shove.
    const bool continues = Time::Frame() <= lastWriteFrame + 1 && Distance(lastWritten, feet) < LongestShove;
    const bool isShove = continues || Distance(place.point, feet) < LongestShove;
    lastWritten = feet;
    lastWriteFrame = Time::Frame();
    if (!isShove && Land(feet)) return;
    place = mesh->Slide(place, feet);
    if (goal) Plan(*goal);
}

bool NavAgent::Land(Vec3 feet) {
    const auto footing = FindFooting(feet);
    if (!footing) return false;
    mesh = footing->mesh;
    place = footing->place;
    path.clear();
    if (goal && !Plan(*goal)) ResetPath();
    return true;
}

void NavAgent::Advance(float dt) {
    if (!IsOnMesh()) return;
    const Vec3 before = place.point;
    if (dt > 0) {
        if (crossing) {
            Cross(dt);
        } else if (stopped) {
            currentVelocity = {};
        } else {
            goal ? Walk(dt) : Drift(dt);
        }
        if (updateRotation) Face(dt);
    }
    misplaced |= place.point != before;
    if (!misplaced) return;
    WriteTransform();
    Collide::TheSpace().NoteTravel(object(), Distance(before, place.point));
}

// It keeps to its path exactly and only its pace has inertia, so no speed can carry it past a corner or the end.
void NavAgent::Walk(float dt) {
    const float room = PathLength() - stoppingDistance;
    if (room <= 0 && stoppingDistance > 0) {
        currentVelocity = {};
        return;
    }
    float pace = std::min(std::max(Dot(currentVelocity, Heading()), 0.0f) + acceleration * dt, speed);
    if (autoBraking) pace = std::min(pace, std::sqrt(2 * acceleration * room));
    const bool arrives = pace * dt >= room - Tolerance;
    Travel(arrives ? room + Tolerance : std::max(pace, 0.0f) * dt);
    const bool halts = crossing ? !autoTraverseLinks : arrives;
    currentVelocity = halts ? Vec3{} : Heading() * pace;
}

void NavAgent::Travel(float distance) {
    while (goal && !crossing) {
        const Vec3 leg = Flat(path.front().place.point - place.point);
        if (Length(leg) <= distance) {
            distance -= Length(leg);
            ReachCorner();
            continue;
        }
        const Vec3 target = place.point + Normalized(leg) * distance;
        const NavPlace slid = mesh->Slide(place, target);
        if (FlatDistance(slid.point, target) <= distance / 2 + Tolerance) {
            place = slid;
        } else if (const auto on =
                       distance < EdgeStep ? mesh->Nearest(target, {Tolerance, EdgeStep, Tolerance}) : std::nullopt) {
            // A way that runs along the very edge of the mesh can pass a corner of a polygon through which no
            // slide gets: a short step that lands on the mesh is taken all the same.
            place = *on;
        } else {
            place = slid;
            Plan(*goal);  // an edge is in the way
        }
        return;
    }
}

void NavAgent::Drift(float dt) {
    currentVelocity = MoveTowards(Flat(currentVelocity), {}, acceleration * dt);
    if (currentVelocity != Vec3{}) place = mesh->Slide(place, place.point + currentVelocity * dt);
}

void NavAgent::Cross(float dt) {
    if (!autoTraverseLinks) return;
    currentVelocity = Normalized(crossing->end - place.point) * speed;
    if (Distance(place.point, crossing->end) <= speed * dt) return CompleteLink();
    place.point += currentVelocity * dt;
}

void NavAgent::Face(float dt) {
    const Vec3 direction = Normalized(Flat(currentVelocity));
    if (direction == Vec3{}) return;
    transform().SetRotation(RotateTowards(transform().rotation(), LookRotation(direction), angularSpeed * dt));
}

void NavAgent::WriteTransform() {
    misplaced = !updatePosition;
    if (!updatePosition) return;
    transform().SetPosition(mesh->OnGround(place.point) + Axis::Up * baseOffset);
    seenAt = transform().position();
}

}  // namespace Engine
