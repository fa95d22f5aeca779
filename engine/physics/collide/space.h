#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/physics/collide/bounds_tree.h"
#include "engine/physics/collide/shape.h"
#include "engine/physics/physics.h"

namespace Engine::Collide {

/// What physics knows of one collider.
struct Proxy {
    Collider& collider;
    std::uint64_t serial;  // the order of creation: it settles every tie
    Shape shape;
    Ref<Object> actor;
    bool actorHears = false;  // the actor is a body or a controller

    BoundsTree* tree = nullptr;  // none while it is disabled
    BoundsTree::Leaf* leaf = nullptr;
    bool stale = false;  // the shape and the leaf are out of date
    bool actorKnown = false;

    // Since the last physics step:
    bool changed = false;
    bool fresh = false;  // it has been enabled
    bool teleported = false;
    Vec3 anchor;  // where its centre was
    Vec3 travel;  // the way it has come; zero after a teleport

    std::vector<Proxy*> partners;  // with which it forms a trigger pair
};

/// Which colliders a search is after.
struct Filter {
    LayerMask layers;
    bool solids = true;
    bool triggers = false;
};

/// All enabled colliders, sorted by place. It catches up with their changes when it is asked something.
class Space {
public:
    Vec3 gravity = Physics::DefaultGravity;
    std::array<LayerMask, LayerCount> collidesWith;

    static Proxy& ProxyOf(const Collider& collider) { return *collider.proxy; }

    /// As it is now, enabled or not.
    static Shape ShapeOf(const Collider& collider);

    /// The nearest object at or above this one that has a body, a controller or an agent.
    static Ref<Object> ActorOf(Object& object);

    std::uint64_t NextSerial() { return ++lastSerial; }
    void NoteChanged(Proxy& proxy);
    /// Looked at again in the next step as if it had changed, without being measured anew.
    void NoteUnsettled(Proxy& proxy) {
        if (!std::exchange(proxy.changed, true)) changedList.emplace_back(proxy.collider);
    }
    void NoteNewActor(Object& actor);
    void Remove(Proxy& proxy);

    /// The engine has moved an object that far: it travelled, it was not teleported.
    void NoteTravel(Object& object, float distance) { travels.push_back({object, distance}); }

    void CatchUp();

    /// What the box may touch along its motion, oldest first. Valid until the next search.
    std::span<Proxy* const> Find(const Bounds& box, Vec3 motion, Filter filter);

    /// Counts the changes to the solids that belong to no actor, which stand still unless something moves them: one
    /// who keeps what it found of them knows when to look again.
    std::uint64_t stillSolidsVersion() const { return stillChanges; }

    /// The layers that block and trigger a collider.
    LayerMask MaskOf(const Proxy& proxy) const { return collidesWith[proxy.collider.object().layer()]; }

    static bool AreOneActor(const Proxy& a, const Proxy& b);
    std::vector<Proxy*> SolidsOf(const Object& actor);

    /// Ends a physics step: gives the colliders that have changed in it, oldest first, each with its `travel` set.
    /// Their marks are for the caller to clear.
    std::vector<Proxy*> TakeChanged();

private:
    struct Travel {
        Ref<Object> object;
        float distance;
    };

    void Refresh(Proxy& proxy);
    void RefreshActor(Proxy& proxy);
    bool WasTeleported(const Proxy& proxy, float distance) const;
    void NoteStill(const Proxy& proxy) { stillChanges += proxy.tree == &solidTree && !proxy.actor; }

    BoundsTree solidTree;
    BoundsTree triggerTree;
    std::vector<Proxy*> actorSolids;
    std::vector<Ref<Collider>> staleList;
    std::vector<Ref<Collider>> changedList;
    std::vector<Travel> travels;
    std::vector<Proxy*> found;
    std::uint64_t lastSerial = 0;
    std::uint64_t stillChanges = 0;
};

inline Space& TheSpace() {
    return PerRun<Space>();
}

}  // namespace Engine::Collide
