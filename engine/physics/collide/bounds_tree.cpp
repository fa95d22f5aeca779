/*
 * Wraps Bullet's dynamic bounding volume tree, with a proxy at each leaf. `Find` walks down from
 * the root and skips a branch as soon as its volume misses the swept box or the path of the box
 * through it.
 */
#include "engine/physics/collide/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/collide/bullet_math.h"

namespace Engine::Collide {
namespace {

constexpr float RoomToMove = 0.5f;  // metres around a leaf that has moved, so that most moves change nothing
constexpr int FewestAdditionsToRebuild = 64;
constexpr int LeavesPairedOneByOne = 4;  // that part of a rebuild is cubic

btDbvtVolume Volume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Search {
    btDbvtVolume region;
    Bounds box;
    Vec3 motion;
    std::vector<Proxy*>& found;

    bool LiesOnTheWay(const btDbvtVolume& volume) const {
        float enter = 0, leave = 1;
        for (int axis = 0; axis < 3; ++axis) {
            // Without motion on this axis the swept region is as wide as the box, so `Intersect`
            // has already settled it, and a division by zero is avoided.
            if (motion[axis] == 0) continue;
            // The fractions of the motion at which the box enters and leaves the volume on this
            // axis. A front at 1 moving by 10 meets a volume that starts at 6 after 0.5.
            const float a = (volume.Mins()[axis] - box.max[axis]) / motion[axis];
            const float b = (volume.Maxs()[axis] - box.min[axis]) / motion[axis];
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        return enter <= leave;
    }

    void Visit(const btDbvtNode& node) const {
        if (!Intersect(node.volume, region) || !LiesOnTheWay(node.volume)) return;
        if (node.isleaf()) return found.push_back(static_cast<Proxy*>(node.data));
        for (const btDbvtNode* child : node.childs) Visit(*child);
    }
};

}  // namespace

BoundsTree::BoundsTree() : tree(std::make_unique<btDbvt>()) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf* BoundsTree::Add(Proxy& proxy, const Bounds& bounds) {
    ++additions;
    return tree->insert(Volume(bounds), &proxy);
}

void BoundsTree::Move(Leaf* leaf, const Bounds& bounds) {
    btDbvtVolume volume = Volume(bounds);
    // Bullet leaves the tree alone while the leaf's volume still contains the new bounds.
    tree->update(leaf, volume, RoomToMove);
}

void BoundsTree::Remove(Leaf* leaf) {
    tree->remove(leaf);
    // Leaves from before the last rebuild can go too, so the count is held at zero.
    additions = std::max(additions - 1, 0);
}

void BoundsTree::Balance() {
    // With 100 leaves it takes 64 additions, with 1000 it takes 500.
    if (additions < std::max(FewestAdditionsToRebuild, tree->m_leaves / 2)) return;
    tree->optimizeTopDown(LeavesPairedOneByOne);
    additions = 0;
}

void BoundsTree::Find(const Bounds& box, Vec3 motion, std::vector<Proxy*>& found) const {
    if (tree->m_root) Search{Volume(Swept(box, motion)), box, motion, found}.Visit(*tree->m_root);
}

}  // namespace Engine::Collide
