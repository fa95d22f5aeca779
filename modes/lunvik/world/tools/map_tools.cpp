/*
 * Components for map building, most of which pass their own object to the `Cobrin` function that
 * does the work. Where there is a `Validate`, it looks up what it needs and may act at once.
 * Removing stray zibbits takes two calls, one to gather them and one to destroy them.
 */
#include "modes/lunvik/world/tools/map_tools.h"

#include "engine/physics/collider.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/shared/map_tools.h"

namespace Lunvik {

void AddMeshCollider::AddMesh() {
    Cobrin::AddMesh(object());
}

void AddMeshCollider::DestroyMeshCollider() {
    Cobrin::DestroyMeshCollider(object());
}

void AddMeshCollider::AddGroundLayer() {
    Cobrin::AddGroundLayer(object());
}

void AddTags::AddTag() {
    Cobrin::AddTag(object(), Tag);
}

void AutoAddBoxCollider::AddBoxColliders() {
    Cobrin::AddBoxColliders(object());
}

int AutoAddBoxCollider::DestroyAllBoxColliders() {
    return Cobrin::DestroyAllBoxColliders(object());
}

void DestroyZibbitInMap::Validate() {
    zibbitMonsters = Scenes::FindAll<ZibbitMonster>(Inactive::Include);
}

void DestroyZibbitInMap::DestroyAll() {
    for (const auto& zibbit : zibbitMonsters) {
        // A zibbit gathered earlier may have gone since, so each reference is tested first.
        if (zibbit) zibbit->object().DestroyNow();
    }
    zibbitMonsters.clear();
}

void OptimizeMesh::Validate() {
    // The lookup replaces whatever renderer was assigned before, even with none.
    meshRenderer = object().Find<MeshRenderer>();
    Optimize();
}

void OptimizeMesh::Optimize() {
    if (!meshRenderer) return Log::Warning("MeshRenderer is not assigned.");
    Cobrin::Optimize(*meshRenderer);
}

void OptimizeMeshManager::Validate() {
    meshRenderers = object().FindAllInChildren<MeshRenderer>(Inactive::Include);
    for (const auto& renderer : meshRenderers) Cobrin::Optimize(*renderer);
}

void RemoveObject::Validate() {
    if (const auto label = object().FindChild("ZibbitInfoTxt")) label->SetActive(false);
    // The test keeps a second run from adding a second model component. The collider and the
    // zibbit's rules are only disabled, and stay on the object.
    if (!object().Find<LvModelZibbit>()) object().Add<LvModelZibbit>();
    if (const auto capsule = object().Find<CapsuleCollider>()) capsule->SetEnabled(false);
    if (const auto zibbit = object().Find<ZibbitChar>()) zibbit->SetEnabled(false);
}

}  // namespace Lunvik
