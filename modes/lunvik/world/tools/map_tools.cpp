#include "modes/lunvik/world/tools/map_tools.h"

#include "art/layers.h"
#include "engine/physics/collider.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"

namespace Lunvik {
namespace {

/// The object and every active one below it, parents first.
std::vector<Ref<Object>> Branch(Object& root) {
    std::vector<Ref<Object>> branch{root};
    for (std::size_t next = 0; next < branch.size(); ++next) {
        for (const auto& child : branch[next]->children()) {
            if (child->IsActive()) branch.push_back(child);
        }
    }
    return branch;
}

bool HasCollider(const Object& object) {
    return static_cast<bool>(object.Find<Collider>());
}

void Plain(MeshRenderer& renderer) {
    renderer.castsShadow = false;
}

}  // namespace

void AddMeshCollider::AddMesh() {
    for (const auto& item : Branch(object())) {
        const auto renderer = item->Find<MeshRenderer>();
        if (!renderer || !renderer->mesh() || HasCollider(*item)) continue;
        std::vector<Vec3> corners;
        for (const auto& vertex : renderer->mesh()->vertices()) corners.push_back(vertex.position);
        item->Add<MeshCollider>(corners, renderer->mesh()->indices());
    }
}

void AddMeshCollider::DestroyMeshCollider() {
    for (const auto& item : Branch(object())) {
        for (const auto& collider : item->FindAll<MeshCollider>()) collider->Remove();
    }
}

void AddMeshCollider::AddGroundLayer() {
    for (const auto& item : Branch(object())) item->SetLayer(Art::Layers::Default);
}

void AddTags::AddTag() {
    for (const auto& item : Branch(object())) item->SetTag(Tag);
}

void AutoAddBoxCollider::AddBoxColliders() {
    for (const auto& item : Branch(object())) {
        const auto renderer = item->Find<MeshRenderer>();
        if (!renderer || !renderer->mesh() || HasCollider(*item)) continue;
        const Bounds drawn = renderer->bounds();
        const Transform& place = *item;
        const Vec3 scale = place.scale();
        const auto safe = [](float axis) { return std::abs(axis) > 1e-6f ? axis : 1.0f; };
        const Vec3 size = drawn.size();
        item->Add<BoxCollider>(Vec3{size.x / safe(scale.x), size.y / safe(scale.y), size.z / safe(scale.z)},
                               place.InverseTransformPoint(drawn.center()));
    }
    Log::Info("Đã thêm BoxCollider CHUẨN theo MeshRenderer bounds.");
}

int AutoAddBoxCollider::DestroyAllBoxColliders() {
    int count = 0;
    for (const auto& item : Branch(object())) {
        for (const auto& collider : item->FindAll<BoxCollider>()) {
            collider->Remove();
            ++count;
        }
    }
    Log::Info("🗑 Đã xóa {} BoxCollider.", count);
    return count;
}

void DestroyZibbitInMap::Validate() {
    zibbitMonsters = Scenes::FindAll<ZibbitMonster>(Inactive::Include);
}

void DestroyZibbitInMap::DestroyAll() {
    for (const auto& zibbit : zibbitMonsters) {
        if (zibbit) zibbit->object().DestroyNow();
    }
    zibbitMonsters.clear();
}

void OptimizeMesh::Validate() {
    meshRenderer = object().Find<MeshRenderer>();
    Optimize();
}

void OptimizeMesh::Optimize() {
    if (!meshRenderer) return Log::Warning("MeshRenderer is not assigned.");
    Plain(*meshRenderer);
}

void OptimizeMeshManager::Validate() {
    meshRenderers = object().FindAllInChildren<MeshRenderer>(Inactive::Include);
    for (const auto& renderer : meshRenderers) Plain(*renderer);
}

void RemoveObject::Validate() {
    if (const auto label = object().FindChild("ZibbitInfoTxt")) label->SetActive(false);
    if (!object().Find<LvModelZibbit>()) object().Add<LvModelZibbit>();
    if (const auto capsule = object().Find<CapsuleCollider>()) capsule->SetEnabled(false);
    if (const auto zibbit = object().Find<ZibbitChar>()) zibbit->SetEnabled(false);
}

}  // namespace Lunvik
