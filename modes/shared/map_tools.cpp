/*
 * Prepares a map by walking its objects and adding or removing colliders, or setting tags and
 * layers. The collider builders share one filter, which passes over objects that already have a
 * collider, so whichever builder runs first decides the shape. The removers share one template
 * that is told which shape to take away.
 */
#include "modes/shared/map_tools.h"

#include <cmath>
#include <functional>
#include <vector>

#include "art/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace Cobrin {
using namespace Engine;

namespace {

// The root is visited even when it is inactive. An inactive child is skipped with everything below
// it, so active objects under it are not reached either.
void Walk(Object& object, const std::function<void(Object&)>& visit) {
    visit(object);
    for (const auto& child : object.children()) {
        if (child->activeSelf()) Walk(*child, visit);
    }
}

void ForEachBareMesh(Object& root, const std::function<void(Object&, MeshRenderer&)>& visit) {
    Walk(root, [&](Object& object) {
        const auto renderer = object.Find<MeshRenderer>();
        if (renderer && renderer->mesh() && !object.Find<Collider>()) visit(object, *renderer);
    });
}

// Only colliders of the given shape go, and an object that holds several loses them all. The count
// is of colliders, not of objects.
template <class Shape>
int RemoveColliders(Object& root) {
    int count = 0;
    Walk(root, [&](Object& object) {
        for (const auto& collider : object.FindAll<Shape>()) {
            collider->SetEnabled(false);  // it stops colliding now, though it leaves at the end of the frame
            collider->Remove();
            ++count;
        }
    });
    return count;
}

}  // namespace

void AddTag(Object& root, const std::string& tag) {
    Walk(root, [&](Object& object) { object.SetTag(tag); });
}

void AddBoxColliders(Object& root) {
    ForEachBareMesh(root, [](Object& object, MeshRenderer& renderer) {
        // What the mesh draws, in the world, brought back into the object's own space: a scaled or turned piece gets
        // a box that covers it as it is seen.
        const Bounds drawn = renderer.bounds();
        const Vec3 scale = object.scale(), size = drawn.size();
        // An axis scaled to almost nothing is divided by 1 instead, which avoids a division by
        // zero. Otherwise a piece drawn 4 wide at scale 2 gets a box 2 wide, which the object's
        // scale brings back to 4.
        const auto safe = [](float axis) { return std::abs(axis) > 1e-6f ? axis : 1.0f; };
        object.Add<BoxCollider>(Vec3{size.x / safe(scale.x), size.y / safe(scale.y), size.z / safe(scale.z)},
                                object.InverseTransformPoint(drawn.center()));
    });
    Log::Info("Đã thêm BoxCollider CHUẨN theo MeshRenderer bounds.");
}

int DestroyAllBoxColliders(Object& root) {
    const int count = RemoveColliders<BoxCollider>(root);
    Log::Info("🗑 Đã xóa {} BoxCollider.", count);
    return count;
}

void AddMesh(Object& root) {
    ForEachBareMesh(root, [](Object& object, const MeshRenderer& renderer) {
        std::vector<Vec3> corners;
        // Positions are copied in vertex order without merging equal ones, because the mesh's
        // indices refer to that order.
        for (const Vertex& vertex : renderer.mesh()->vertices()) corners.push_back(vertex.position);
        object.Add<MeshCollider>(corners, renderer.mesh()->indices());
    });
}

void DestroyMeshCollider(Object& root) {
    RemoveColliders<MeshCollider>(root);
}

void AddGroundLayer(Object& root) {
    Walk(root, [](Object& object) { object.SetLayer(Art::Layers::Default); });
}

void Optimize(MeshRenderer& renderer) {
    renderer.castsShadow = false;
}

}  // namespace Cobrin
