#pragma once

#include <memory>
#include <optional>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace Engine {

class NavMesh;
class TileBaker;
struct BakeInput;

/// What a mesh is baked from, and for whom. Lengths are metres.
struct NavSettings {
    LayerMask layers;
    float agentRadius = 0.5f;  // the mesh keeps this far from walls and drops
    float agentHeight = 2;
    float stepHeight = 0.5f;
    float slopeLimit = 45;         // degrees
    float cellSize = 0;            // 0: as fine as the size of the map allows, 0.25 at best
    std::optional<Bounds> bounds;  // in world space; none: around every collider. Set it to leave out far scenery
};

/// The ground that agents walk on. It is baked as it wakes, before any game code does, from the links and the enabled
/// solid colliders of its scene; those of actors and those under a `NavIgnore` are left out. In a load beside play it
/// is baked a few tiles at a time on threads of its own while play goes on, once the scene's trees are built, and is
/// there when the scene's game code wakes. It ends with its object.
///
///     scene.Add("Navigation").Add<NavSurface>().settings.layers = LayerMask::Of(Layers::Ground, Layers::Barrier);
class NavSurface final : public BuiltInComponent {
public:
    NavSettings settings;

    NavSurface();
    ~NavSurface() override;

    /// Bakes again, after the map has changed. Agents find their footing and their way on the new mesh.
    void Bake();

    /// For the engine: empty while the surface is switched off or has nothing to walk on.
    Ref<NavMesh> mesh() const;

private:
    void OnWake() override;
    void OnDestroy() override;

    BakeInput Gather() const;
    bool BakeSlice();

    Roster<NavSurface> roster;
    std::unique_ptr<NavMesh> baked;
    std::unique_ptr<TileBaker> baking;
};

/// Keeps the colliders on its object and below it out of the mesh: doors, moving blocks, things to pick up.
class NavIgnore final : public Component {};

/// A way between two points of the mesh that cannot be walked: a jump, a drop, a ladder. It is read by the bake.
class NavLink final : public Component {
public:
    Vec3 start;  // local; each end within a metre or so of the mesh
    Vec3 end;
    bool bidirectional = true;

    NavLink() = default;
    NavLink(Vec3 start, Vec3 end, bool bidirectional = true) : start(start), end(end), bidirectional(bidirectional) {}
};

}  // namespace Engine
