#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collide/convex.h"

struct btDbvt;
struct btDbvtNode;

namespace Engine::Collide {

struct Proxy;

/// Finds the colliders near a place. It may give a few too many, and gives them in no particular order.
class BoundsTree {
public:
    using Leaf = btDbvtNode;

    BoundsTree();
    ~BoundsTree();

    Leaf* Add(Proxy& proxy, const Bounds& bounds);
    void Move(Leaf* leaf, const Bounds& bounds);
    void Remove(Leaf* leaf);

    /// Rebuilds the tree if it has grown a lot: a map laid down from end to end leaves it lopsided.
    void Balance();

    /// Appends what the box may touch along its motion.
    void Find(const Bounds& box, Vec3 motion, std::vector<Proxy*>& found) const;

private:
    std::unique_ptr<btDbvt> tree;
    int additions = 0;  // since the last rebuild
};

}  // namespace Engine::Collide
