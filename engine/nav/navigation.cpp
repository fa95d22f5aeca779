/*
 * Answers questions about walking by first finding a footing, the nearest place on the mesh of any
 * surface, and then asking that mesh. Each call looks its footing up afresh, so no state is kept
 * between calls.
 */
#include "engine/nav/navigation.h"

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"

namespace Engine {

std::optional<NavFooting> FindFooting(Vec3 point, Vec3 reach) {
    std::optional<NavFooting> nearest;
    for (const NavSurface* surface : Roster<NavSurface>::All()) {
        const auto mesh = surface->mesh();
        const auto place = mesh ? mesh->Nearest(point, reach) : std::nullopt;
        // On equal distances the surface that comes first in the roster wins.
        if (place && (!nearest || Distance(place->point, point) < Distance(nearest->place.point, point))) {
            nearest = {mesh, *place};
        }
    }
    return nearest;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    constexpr float Farthest = 5000;  // metres
    // The mesh lies a little above the ground, so it is searched a little further.
    const auto footing = FindFooting(point, Vec3(std::min(maxDistance, Farthest)) + Axis::Up);
    if (!footing) return std::nullopt;
    const Vec3 nearest = footing->mesh->OnGround(footing->place.point);
    // The search reaches 1 m further upwards than asked, and `OnGround` may shift the point, so
    // the distance is measured again.
    return Distance(nearest, point) <= maxDistance ? std::optional(nearest) : std::nullopt;
}

std::optional<Vec3> Navigation::Raycast(Vec3 from, Vec3 to) {
    const auto start = FindFooting(from);
    return start ? start->mesh->Raycast(start->place, to) : from;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    const auto start = FindFooting(from), end = FindFooting(to);
    // Meshes of different surfaces are not joined, so no path leads from one to another.
    if (!start || !end || start->mesh != end->mesh) return {};
    const NavPath path = start->mesh->FindPath(start->place, end->place);
    // The mesh's path may stop short, so it counts only if its last corner is in the goal's
    // polygon.
    return path.back().place.polygon == end->place.polygon ? path : NavPath{};
}

bool Navigation::CanReach(Vec3 from, Vec3 to) {
    return !FindPath(from, to).empty();
}

void Navigation::AdvanceAgents() {
    for (NavAgent* agent : Roster<NavAgent>::All()) agent->Advance(Time::Delta());
}

}  // namespace Engine
