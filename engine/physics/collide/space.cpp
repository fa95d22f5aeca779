/*
 * Keeps colliders findable in two bounds trees, one for solids and one for triggers, and reports
 * which of them changed. A change only queues the collider; `CatchUp` brings the queued shapes and
 * leaves up to date before a query reads the trees. `TakeChanged` empties the list of changes and
 * tells a glide from a teleport by the distance covered since it last looked.
 */
#include "engine/physics/collide/space.h"

#include "engine/async/frame_clock.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"

namespace Engine::Collide {
namespace {

/// Metres a second. A transform that is written faster than this, by a tween for one, has been teleported.
constexpr float FastestGlide = 150;

/// The same for a controller: all that glides it is a parent that it rides on.
constexpr float FastestRide = 30;

}  // namespace

Shape Space::ShapeOf(const Collider& collider) {
    Shape shape;
    collider.Describe(shape);
    return shape;
}

Ref<Object> Space::ActorOf(Object& object) {
    const auto actor = object.FindInParents<PhysicsActor>().As<Component>();
    return actor ? &actor->object() : nullptr;
}

bool Space::AreOneActor(const Proxy& a, const Proxy& b) {
    // Without an actor, only colliders on the same object belong together.
    return a.actor ? a.actor == b.actor : &a.collider.object() == &b.collider.object();
}

// Each flag keeps a collider from being queued twice. `CatchUp` resets `stale`, while `changed`
// stays set even after `TakeChanged` has emptied its list.
void Space::NoteChanged(Proxy& proxy) {
    if (!std::exchange(proxy.stale, true)) staleList.emplace_back(proxy.collider);
    if (!std::exchange(proxy.changed, true)) changedList.emplace_back(proxy.collider);
}

void Space::NoteNewActor(Object& actor) {
    for (const auto& collider : actor.FindAllInChildren<Collider>(Inactive::Include)) collider->OnReparented();
}

void Space::Remove(Proxy& proxy) {
    // A null tree marks a proxy that is in neither tree, so removing it again does nothing.
    if (!proxy.tree) return;
    NoteStill(proxy);
    std::exchange(proxy.tree, nullptr)->Remove(proxy.leaf);
    if (proxy.actor.lifetime() != Lifetime{}) std::erase(actorSolids, &proxy);
    proxy.actorKnown = false;
}

void Space::CatchUp() {
    if (staleList.empty()) return;
    for (const auto& collider : staleList) {
        if (!collider) continue;
        // Reset for inactive colliders too, or their next change would not be queued.
        collider->proxy->stale = false;
        if (collider->IsActiveAndEnabled()) Refresh(*collider->proxy);
    }
    staleList.clear();
    solidTree.Balance();
    triggerTree.Balance();
}

void Space::Refresh(Proxy& proxy) {
    proxy.collider.Describe(proxy.shape);
    BoundsTree& tree = proxy.collider.isTrigger() ? triggerTree : solidTree;
    // Only a leaf that stays in its tree under a known actor can simply move. A switch between
    // solid and trigger, or an actor that must be looked up again, takes the full removal and
    // insertion below.
    if (proxy.tree == &tree && proxy.actorKnown) {
        NoteStill(proxy);
        return tree.Move(proxy.leaf, proxy.shape.bounds);
    }
    Remove(proxy);
    proxy.tree = &tree;
    proxy.leaf = tree.Add(proxy, proxy.shape.bounds);
    RefreshActor(proxy);
    NoteStill(proxy);
}

void Space::RefreshActor(Proxy& proxy) {
    proxy.actor = ActorOf(proxy.collider.object());
    proxy.actorKnown = true;
    proxy.actorHears = proxy.actor && (proxy.actor->Find<Body>() || proxy.actor->Find<CharacterController>());
    if (proxy.actor && !proxy.collider.isTrigger()) actorSolids.push_back(&proxy);
}

// The result views a shared buffer that the next call overwrites. Sorting by serial makes the
// order independent of the trees' layout.
std::span<Proxy* const> Space::Find(const Bounds& box, Vec3 motion, Filter filter) {
    CatchUp();
    found.clear();
    if (filter.solids) solidTree.Find(box, motion, found);
    if (filter.triggers) triggerTree.Find(box, motion, found);
    std::erase_if(found, [&](const Proxy* proxy) { return !filter.layers.Has(proxy->collider.object().layer()); });
    std::ranges::sort(found, {}, &Proxy::serial);
    return found;
}

std::vector<Proxy*> Space::SolidsOf(const Object& actor) {
    CatchUp();
    std::vector<Proxy*> solids;
    for (Proxy* proxy : actorSolids) {
        if (proxy->actor.Get() == &actor) solids.push_back(proxy);
    }
    return solids;
}

// If 0.02 s elapsed, up to 0.6 m is never a teleport. Beyond that, travel already recorded for
// objects it is within is subtracted first: a controller that went 1 m, 0.7 m of it recorded, has
// 0.3 m left and passes.
bool Space::WasTeleported(const Proxy& proxy, float distance) const {
    const float elapsed = std::max(PerRun<FrameClock>().delta, Time::FixedDelta);
    if (distance <= FastestRide * elapsed) return false;
    for (const Travel& travel : travels) {
        if (travel.object && proxy.collider.object().IsWithin(*travel.object)) distance -= travel.distance;
    }
    const bool isController = proxy.actor && proxy.actor->Find<CharacterController>();
    return distance > (isController ? FastestRide : FastestGlide) * elapsed;
}

std::vector<Proxy*> Space::TakeChanged() {
    CatchUp();
    std::vector<Proxy*> changed;
    changed.reserve(changedList.size());
    for (const auto& collider : changedList) {
        if (!collider) continue;
        Proxy& proxy = *changed.emplace_back(collider->proxy.get());
        // Proxies outside the trees are still returned, but their travel is not measured.
        if (!proxy.tree) continue;
        const Vec3 center = proxy.shape.bounds.center();
        const Vec3 moved = center - std::exchange(proxy.anchor, center);
        proxy.teleported = proxy.fresh || WasTeleported(proxy, Length(moved));
        if (proxy.teleported) continue;
        proxy.travel = moved;
        // Stretches the leaf back over the path: a centre that went from 1 to 3 keeps its old
        // place covered, so queries in between find it.
        proxy.tree->Move(proxy.leaf, Swept(proxy.shape.bounds, -moved));
    }
    changedList.clear();
    // Cleared only now, because `WasTeleported` reads it for every proxy in the loop.
    travels.clear();
    std::ranges::sort(changed, {}, &Proxy::serial);
    return changed;
}

}  // namespace Engine::Collide
