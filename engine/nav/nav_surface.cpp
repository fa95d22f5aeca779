#include "engine/nav/nav_surface.h"

#include "engine/nav/nav_mesh.h"
#include "engine/physics/collide/space.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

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

void NavSurface::Bake() {
    BakeInput input{settings};
    const Scene& scene = object().scene();
    for (int i = 0; i < scene.rootCount(); ++i) Gather(scene.root(i), input);
    const BakedTiles tiles = BakeTiles(input);
    baked = tiles.tiles.empty() ? nullptr : std::make_unique<NavMesh>(tiles, settings.layers);
}

Ref<NavMesh> NavSurface::mesh() const {
    return enabled() && object().IsActive() ? baked.get() : nullptr;
}

void NavSurface::OnWake() {
    roster.Join(*this);
    Bake();
}

void NavSurface::OnDestroy() {
    roster.Leave();
    baked.reset();
}

}  // namespace Engine
