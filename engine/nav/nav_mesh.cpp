#include "engine/nav/nav_mesh.h"

#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>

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

/// Where a drop of that length straight down from `top` first meets a box whose top lies level, as a fraction of the
/// drop; nothing where that is not plain, which the general cast then settles. A walker over a floor is the common
/// case, and this is the fraction that the cast would find, without its search of the hull. The cast carries
/// rounding of its own, far below a float's, so where the fraction lies so near halfway between two floats that the
/// two could round apart, the cast decides.
std::optional<double> DropOntoLevelTop(const Collide::Shape& shape, Vec3 top, double length) {
    constexpr double Clearance = 1e-3;  // metres from the face's edges and above it, beyond any rounding
    if (shape.isTriangles || shape.radius != 0 || shape.points.size() != 8) return std::nullopt;
    float highest = -Infinity;
    for (const Vec3& point : shape.points) highest = std::max(highest, point.y);
    std::array<glm::dvec2, 4> face;
    std::size_t corners = 0;
    for (const Vec3& point : shape.points) {
        if (point.y != highest) continue;
        if (corners == face.size()) return std::nullopt;
        face[corners++] = {point.x, point.z};
    }
    const double depth = double{top.y} - double{highest};
    if (corners != face.size() || depth < Clearance || depth > length - Clearance) return std::nullopt;

    // The face is a parallelogram: the corner farthest from the first lies across it, the other two beside it.
    std::size_t across = 1;
    for (std::size_t i = 2; i < face.size(); ++i) {
        if (glm::distance(face[i], face[0]) > glm::distance(face[across], face[0])) across = i;
    }
    const glm::dvec2 u = face[across == 1 ? 2 : 1] - face[0];
    const glm::dvec2 v = face[across == 3 ? 2 : 3] - face[0];
    const glm::dvec2 offset = glm::dvec2(top.x, top.z) - face[0];
    const double area = u.x * v.y - u.y * v.x;
    if (std::abs(area) < Clearance) return std::nullopt;
    const double alongU = (offset.x * v.y - offset.y * v.x) / area;
    const double alongV = (u.x * offset.y - u.y * offset.x) / area;
    const double marginU = Clearance / glm::length(u), marginV = Clearance / glm::length(v);
    if (alongU < marginU || alongU > 1 - marginU || alongV < marginV || alongV > 1 - marginV) return std::nullopt;

    const double fraction = depth / length;
    const auto rounded = static_cast<float>(fraction);
    const float neighbour = std::nextafter(rounded, fraction > rounded ? Infinity : -Infinity);
    const double halfway = (double{rounded} + double{neighbour}) / 2;
    if (std::abs(fraction - halfway) <= 1e-12 * fraction) return std::nullopt;
    return fraction;
}

}  // namespace

/// The still solids over each square of the map, so that a ground cast need not search all the colliders. A square's
/// list is made when it is first asked for, and made again once any still solid has changed.
class GroundIndex {
public:
    /// Those that may stand under the point, or nothing for a point beyond the squares.
    std::optional<std::span<const Collide::Proxy* const>> Under(Vec3 point);

private:
    struct Square {
        std::optional<std::uint64_t> version;  // of the still solids, when the list was made
        std::vector<const Collide::Proxy*> solids;
    };

    std::unordered_map<std::uint64_t, Square> squares;
};

std::optional<std::span<const Collide::Proxy* const>> GroundIndex::Under(Vec3 point) {
    constexpr float Side = 4;         // metres
    constexpr float Margin = 0.05f;   // metres round each square, for the rounding of the division
    constexpr float Farthest = 1e6f;  // metres from the origin that the squares reach
    constexpr float Deepest = 1e5f;   // metres above and below
    if (!(std::abs(point.x) < Farthest && std::abs(point.z) < Farthest)) return std::nullopt;

    Collide::Space& space = Collide::TheSpace();
    space.CatchUp();
    const auto column = [](float at) { return static_cast<std::int32_t>(std::floor(at / Side)); };
    const std::int32_t x = column(point.x), z = column(point.z);
    Square& square = squares[std::uint64_t{std::bit_cast<std::uint32_t>(x)} << 32 | std::bit_cast<std::uint32_t>(z)];
    if (square.version != space.stillSolidsVersion()) {
        const Vec3 corner{static_cast<float>(x) * Side - Margin, -Deepest, static_cast<float>(z) * Side - Margin};
        const Bounds area{corner, corner + Vec3{Side + 2 * Margin, 2 * Deepest, Side + 2 * Margin}};
        square.solids.clear();
        for (const Collide::Proxy* solid : space.Find(area, {}, {})) {
            if (!solid->actor) square.solids.push_back(solid);
        }
        square.version = space.stillSolidsVersion();
    }
    return square.solids;
}

NavMesh::NavMesh(const BakedTiles& baked, LayerMask groundLayers)
    : tiles(new dtNavMesh), query(new dtNavMeshQuery), groundLayers(groundLayers), ground(new GroundIndex) {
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
    const Bounds reach = Collide::Swept(ray.bounds(), drop);
    double first = Infinity;
    const auto underneath = ground->Under(top);
    for (const Collide::Proxy* solid : underneath ? *underneath : Collide::TheSpace().Find(ray.bounds(), drop, {})) {
        if (solid->actor || !groundLayers.Has(solid->collider.object().layer())) continue;
        if (!Collide::Intersect(solid->shape.bounds, reach)) continue;
        if (const auto fraction = DropOntoLevelTop(solid->shape, top, Length(drop))) {
            first = std::min(first, *fraction);
        } else if (const auto impact = solid->shape.Cast(ray, drop)) {
            first = std::min(first, impact->fraction);
        }
    }
    return first <= 1 ? top + drop * static_cast<float>(first) : point;
}

}  // namespace Engine
