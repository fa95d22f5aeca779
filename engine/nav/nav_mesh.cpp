#include "engine/nav/nav_mesh.h"

#include <array>
#include <bit>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/physics/collide/space.h"

namespace Engine {
namespace {

constexpr int AddressBits = 22;  // what a polygon's id has for its tile and its place in it
constexpr int SearchNodes = 16384;
constexpr int MostPolygons = 2048;
constexpr int MostCorners = 256;
constexpr float HeightError = 0.75f;  // metres that the mesh may lie above or below the true ground

const dtQueryFilter& AnyPolygon() {
    // A link takes far longer than its length says, so a path uses one only where walking round is a real detour.
    constexpr float LinkCost = 8;
    static const dtQueryFilter filter = [] {
        dtQueryFilter costs;
        costs.setAreaCost(LinkArea, LinkCost);
        return costs;
    }();
    return filter;
}

dtPolyRef Id(const NavPlace& place) {
    return static_cast<dtPolyRef>(place.polygon);
}

void Require(dtStatus status) {
    if (dtStatusFailed(status)) throw Fault("the navigation mesh is too large or too intricate");
}

}  // namespace

NavMesh::NavMesh(const BakedTiles& baked, LayerMask groundLayers)
    : tiles(new dtNavMesh), query(new dtNavMeshQuery), groundLayers(groundLayers) {
    const int tileBits = std::bit_width(baked.tiles.size());
    const dtNavMeshParams params{{baked.origin.x, baked.origin.y, baked.origin.z},
                                 baked.tileSize,
                                 baked.tileSize,
                                 1 << tileBits,
                                 1 << std::max(AddressBits - tileBits, 0)};
    Require(tiles->init(&params));
    for (const auto& tile : baked.tiles) {
        auto* copy = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        std::ranges::copy(tile, copy);
        const dtStatus status = tiles->addTile(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr);
        if (dtStatusFailed(status)) dtFree(copy);
        Require(status);
    }
    Require(query->init(tiles.get(), SearchNodes));
}

NavMesh::~NavMesh() = default;

std::optional<NavPlace> NavMesh::Nearest(Vec3 point, Vec3 reach) const {
    dtPolyRef polygon = 0;
    Vec3 nearest;
    query->findNearestPoly(&point.x, &reach.x, &AnyPolygon(), &polygon, &nearest.x);
    if (polygon == 0 || glm::any(glm::greaterThan(glm::abs(nearest - point), reach))) return std::nullopt;
    return NavPlace{nearest, polygon};
}

std::optional<NavPlace> NavMesh::Locate(Vec3 target) const {
    for (const float reach : {2.0f, 10.0f, 60.0f}) {
        if (const auto place = Nearest(target, Vec3(reach))) return place;
    }
    return std::nullopt;
}

NavPlace NavMesh::ClosestOn(std::uint64_t polygon, Vec3 point) const {
    NavPlace place{point, polygon};
    query->closestPointOnPoly(Id(place), &point.x, &place.point.x, nullptr);
    return place;
}

NavPlace NavMesh::Slide(const NavPlace& from, Vec3 target) const {
    std::array<dtPolyRef, 64> visited;
    int count = 0;
    Vec3 end;
    query->moveAlongSurface(Id(from), &from.point.x, &target.x, &AnyPolygon(), &end.x, visited.data(), &count,
                            visited.size());
    return count > 0 ? ClosestOn(visited[count - 1], end) : from;
}

std::optional<Vec3> NavMesh::Raycast(const NavPlace& from, Vec3 target) const {
    dtRaycastHit hit{};
    query->raycast(Id(from), &from.point.x, &target.x, &AnyPolygon(), 0, &hit);
    if (hit.t >= 1) return std::nullopt;
    return Lerp(from.point, target, hit.t);
}

bool NavMesh::IsInSight(const NavPlace& from, const NavPlace& to) const {
    std::array<dtPolyRef, MostPolygons> crossed;
    dtRaycastHit hit{.path = crossed.data(), .maxPath = MostPolygons};
    query->raycast(Id(from), &from.point.x, &to.point.x, &AnyPolygon(), 0, &hit);
    if (hit.t < 0.9999f || hit.pathCount == 0) return false;
    // The ray knows nothing of height: it may have ended on the floor below.
    return Distance(ClosestOn(crossed[hit.pathCount - 1], to.point).point, to.point) < HeightError;
}

NavPath NavMesh::FindPath(const NavPlace& from, const NavPlace& to) const {
    if (IsInSight(from, to)) return {{to}};

    std::array<dtPolyRef, MostPolygons> polygons;
    int count = 0;
    query->findPath(Id(from), Id(to), &from.point.x, &to.point.x, &AnyPolygon(), polygons.data(), &count, MostPolygons);
    if (count == 0) return {{from}};
    const NavPlace end = ClosestOn(polygons[count - 1], to.point);

    std::array<float, 3 * MostCorners> points;
    std::array<unsigned char, MostCorners> flags;
    std::array<dtPolyRef, MostCorners> entered;
    int corners = 0;
    query->findStraightPath(&from.point.x, &end.point.x, polygons.data(), count, points.data(), flags.data(),
                            entered.data(), &corners, MostCorners);
    NavPath path;
    for (int i = 0; i < corners; ++i) {
        const bool startsLink = flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION && i + 1 < corners;
        const NavPlace place{{points[3 * i], points[3 * i + 1], points[3 * i + 2]}, entered[i]};
        if (i > 0 || startsLink) path.push_back({entered[i] == 0 ? end : place, startsLink});
    }
    return path.empty() ? NavPath{{end}} : Straightened(from, path);
}

// The search goes from polygon to polygon, which leaves needless corners where tiles meet on open ground.
NavPath NavMesh::Straightened(const NavPlace& from, const NavPath& path) const {
    NavPath straight;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const NavCorner last = straight.empty() ? NavCorner{from} : straight.back();
        const bool isFixed = i + 1 == path.size() || path[i].startsLink || last.startsLink;
        if (isFixed || !IsInSight(last.place, path[i + 1].place)) straight.push_back(path[i]);
    }
    return straight;
}

Vec3 NavMesh::OnGround(Vec3 point) const {
    const Vec3 top = point + Axis::Up * HeightError;
    const Vec3 drop = Axis::Down * (2 * HeightError);
    const Collide::Convex ray{{&top, 1}};
    double first = Infinity;
    for (const Collide::Proxy* solid : Collide::TheSpace().Find(ray.bounds(), drop, {groundLayers})) {
        const auto impact = solid->actor ? std::nullopt : solid->shape.Cast(ray, drop);
        if (impact) first = std::min(first, impact->fraction);
    }
    return first <= 1 ? top + drop * static_cast<float>(first) : point;
}

}  // namespace Engine
