/*
 * Edits object trees in place: tags, layers, colliders and shadow flags. Most operations hand a
 * visitor to `Walk`. The two that add colliders go through a filter that passes only objects with
 * a mesh and no collider, so whichever runs first on an object decides its collider's kind.
 */
#include "hub/kit/map_tools.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace Cobrin {
namespace {

// Visits a parent before its children. The active check is made on children alone, so an inactive
// root is still visited, while an inactive child is skipped with its whole subtree.
void Walk(Object& object, const std::function<void(Object&)>& visit) {
    visit(object);
    for (const auto& child : object.children()) {
        if (child->activeSelf()) Walk(*child, visit);
    }
}

void ForEachBareMesh(Object& root, const std::function<void(Object&, const Mesh&)>& visit) {
    Walk(root, [&](Object& object) {
        const auto renderer = object.Find<MeshRenderer>();
        if (renderer && renderer->mesh() && !object.Find<Collider>()) visit(object, *renderer->mesh());
    });
}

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
    ForEachBareMesh(root, [](Object& object, const Mesh& mesh) {
        object.Add<BoxCollider>(mesh.bounds().size(), mesh.bounds().center());
    });
    Log::Info("Đã thêm BoxCollider CHUẨN theo MeshRenderer bounds.");
}

void DestroyAllBoxColliders(Object& root) {
    Log::Info("🗑 Đã xóa {} BoxCollider.", RemoveColliders<BoxCollider>(root));
}

void AddMesh(Object& root) {
    ForEachBareMesh(root, [](Object& object, const Mesh& mesh) {
        std::vector<Vec3> corners;
        // Positions are copied in vertex order, as the mesh's indices point into that order.
        for (const Vertex& vertex : mesh.vertices()) corners.push_back(vertex.position);
        object.Add<MeshCollider>(corners, mesh.indices());
    });
}

void DestroyMeshCollider(Object& root) {
    RemoveColliders<MeshCollider>(root);
}

void AddGroundLayer(Object& root) {
    Walk(root, [](Object& object) { object.SetLayer(0); });
}

void Optimize(Object& object) {
    const auto renderer = object.Find<MeshRenderer>();
    if (!renderer) return Log::Warning("MeshRenderer is not assigned.");
    renderer->castsShadow = false;
}

void OptimizeAll(Object& root) {
    // Unlike `Walk`, this reaches inactive objects too, so one switched on later casts no shadow
    // either.
    for (const auto& renderer : root.FindAllInChildren<MeshRenderer>(Inactive::Include)) renderer->castsShadow = false;
}

}  // namespace Cobrin
