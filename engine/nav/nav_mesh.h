#pragma once

#include <memory>
#include <optional>

#include "engine/nav/nav_bake.h"
#include "engine/nav/nav_path.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

class GroundIndex;

/// A baked mesh and the searches on it: the one door to Detour. For the engine; game code has `Navigation`.
class NavMesh final : public Owner {
public:
    NavMesh(const BakedTiles& baked, LayerMask groundLayers);
    ~NavMesh() override;

    /// The nearest place within a box of that half size.
    std::optional<NavPlace> Nearest(Vec3 point, Vec3 reach) const;

    /// Where a destination lies on the mesh, even one that is well off it.
    std::optional<NavPlace> Locate(Vec3 target) const;

    /// Goes towards the target, along the edges that are in the way.
    NavPlace Slide(const NavPlace& from, Vec3 target) const;

    /// Where a straight walk meets an edge, if it does.
    std::optional<Vec3> Raycast(const NavPlace& from, Vec3 target) const;

    /// The way to `to`, or to the reachable place nearest to it. Never empty.
    NavPath FindPath(const NavPlace& from, const NavPlace& to) const;

    /// The point at the height of the collider under it, which the mesh only comes close to.
    Vec3 OnGround(Vec3 point) const;

private:
    NavPlace ClosestOn(std::uint64_t polygon, Vec3 point) const;
    bool IsInSight(const NavPlace& from, const NavPlace& to) const;
    NavPath Straightened(const NavPlace& from, const NavPath& path) const;

    std::unique_ptr<dtNavMesh> tiles;
    std::unique_ptr<dtNavMeshQuery> query;
    LayerMask groundLayers;
    std::unique_ptr<GroundIndex> ground;
};

/// A place on one of the loaded meshes.
struct NavFooting {
    Ref<NavMesh> mesh;
    NavPlace place;
};

/// The nearest place on any mesh, within a box of that half size.
std::optional<NavFooting> FindFooting(Vec3 point, Vec3 reach = {2, 3, 2});

}  // namespace Engine
