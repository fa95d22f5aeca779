#include "engine/nav/nav_surface.h"

#include "engine/nav/nav_mesh.h"
#include "engine/physics/collide/space.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"

namespace Engine {
namespace {

// Tiles of a load beside play that are set baking in a frame: about 2 ms on four threads, at 0.25 m cells among props,
// where a frame lasts 16.
constexpr int TilesPerSlice = 6;

void Gather(const Object& object, BakeInput& input) {
    if (!object.IsActive() || object.Find<NavIgnore>() || object.Find<PhysicsActor>()) return;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
            if (collider->isTrigger() || !input.settings.layers.Has(object.layer())) continue;
            input.solids.push_back(Collide::Space::ShapeOf(*collider));
        } else if (const auto* link = dynamic_cast<const NavLink*>(component.get())) {
            input.links.push_back(
                {object.TransformPoint(link->start), object.TransformPoint(link->end), link->bidirectional});
        }
    }
    for (int i = 0; i < object.childCount(); ++i) Gather(object.child(i), input);
}

}  // namespace

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

BakeInput NavSurface::Gather() const {
    BakeInput input{settings};
    const Scene& scene = object().scene();
    for (int i = 0; i < scene.rootCount(); ++i) Engine::Gather(scene.root(i), input);
    return input;
}

void NavSurface::Bake() {
    baking.reset();
    const BakedTiles tiles = BakeTiles(Gather());
    baked = tiles.tiles.empty() ? nullptr : std::make_unique<NavMesh>(tiles, settings.layers);
}

bool NavSurface::BakeSlice() {
    // The tiles bake on threads of their own from one frame to the next, and play goes on: each frame takes those
    // set going in the frame before and sets the next ones going.
    if (!baking) {
        baking = std::make_unique<TileBaker>(Gather());
    } else if (baking->Finish()) {
        const BakedTiles tiles = std::exchange(baking, nullptr)->Take();
        baked = tiles.tiles.empty() ? nullptr : std::make_unique<NavMesh>(tiles, settings.layers);
        return true;
    }
    baking->Start(TilesPerSlice);
    return false;
}

Ref<NavMesh> NavSurface::mesh() const {
    return enabled() && object().IsActive() ? baked.get() : nullptr;
}

void NavSurface::OnWake() {
    roster.Join(*this);
    if (!Scenes::SpreadOverLoad(object().scene(), *this, [this] { return BakeSlice(); })) Bake();
}

void NavSurface::OnDestroy() {
    roster.Leave();
    baking.reset();
    baked.reset();
}

}  // namespace Engine
