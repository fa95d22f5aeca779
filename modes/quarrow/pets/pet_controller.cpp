#include "modes/quarrow/pets/pet_controller.h"

#include "engine/math/random.h"
#include "engine/nav/navigation.h"
#include "modes/quarrow/game_manager.h"
#include "modes/shared/rivals/agent_walker.h"

namespace Quarrow {

void PetController::SetInfo() {
    if (const auto game = GameManager::Instance()) {
        if (const RawPet* row = game->rawPetData.Find(petType)) rawPet = *row;
    }
    TryPlaceOnNavMesh(SearchRadius);
}

bool PetController::TryPlaceOnNavMesh(float searchRadius) {
    const auto point = Engine::Navigation::NearestPoint(transform().position(), searchRadius);
    if (!point) return false;
    if (agent) agent->Warp(*point);
    return true;
}

void PetController::OnPet() {
    object().SetActive(false);
    SetInfo();
    if (owner) transform().SetPosition(owner->position());
    object().SetActive(true);
    isNewTarget = false;
    TryPlaceOnNavMesh(SearchRadius);
}

void PetController::OnTickableUpdated(float /*dt*/) {
    PetMove();
}

Vec3 PetController::OntoGround(Vec3 point) const {
    return Engine::Navigation::NearestPoint(point, SearchRadius).value_or(transform().position());
}

void PetController::PetMove() {
    if (!agent || !agent->enabled() || !owner) return;
    if (!agent->IsOnMesh() && !TryPlaceOnNavMesh(SearchRadius)) return;
    const Vec3 at = transform().position();
    const Vec3 target = owner->position();
    if (Distance(at, target) <= NearOwner) {
        if (!isNewTarget) {
            newTarget = {Random().Range(target.x - radiusPetMove, target.x + radiusPetMove), at.y,
                         Random().Range(target.z - radiusPetMove, target.z + radiusPetMove)};
            isNewTarget = true;
        }
        const Vec3 destination = OntoGround(newTarget);
        Shared::WalkTo(*agent, destination);
        if (Distance(at, destination) < 0.5f) isNewTarget = false;
        return;
    }
    Shared::WalkTo(*agent, OntoGround(target));
    isNewTarget = false;
}

}  // namespace Quarrow
