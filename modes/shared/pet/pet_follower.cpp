/*
 * Moves a pet at two speeds: near its owner it walks to random points around him, and farther off
 * it runs after him. Each destination goes through ClampToNavMesh first, and isNewTarget tells
 * whether the wander point is still being walked to.
 */
#include "modes/shared/pet/pet_follower.h"

#include "engine/math/random.h"
#include "engine/nav/navigation.h"
#include "modes/shared/rivals/agent_walker.h"

namespace Shared {

void PetFollower::OnPet() {
    object().SetActive(false);
    SetInfo();
    if (owner) transform().SetPosition(owner->position());
    object().SetActive(true);
    isNewTarget = false;
    // SetInfo ran before the move, so the mesh is searched again from the owner's position.
    TryPlaceOnNavMesh(SearchRadius);
}

float PetFollower::Draw(float from, float to) {
    return Random().Range(from, to);
}

bool PetFollower::TryPlaceOnNavMesh(float searchRadius) {
    if (!agent) return false;
    lastClamped.reset();  // it may have come to another mesh
    const auto point = Navigation::NearestPoint(transform().position(), searchRadius);
    return point && agent->Warp(*point);
}

Vec3 PetFollower::ClampToNavMesh(Vec3 position, float searchRadius) {
    if (!lastClamped || lastClamped->from != position || lastClamped->searchRadius != searchRadius) {
        lastClamped = Clamped{position, searchRadius, Navigation::NearestPoint(position, searchRadius)};
    }
    // With no mesh in reach the answer is the pet's own position, so it is sent nowhere else.
    return lastClamped->to.value_or(transform().position());
}

void PetFollower::PetMove() {
    if (!agent || !agent->enabled() || !owner) return;
    if (!agent->IsOnMesh() && !TryPlaceOnNavMesh(SearchRadius)) return;
    const float distance = Distance(transform().position(), owner->position());
    if (distance <= NearOwner) {
        agent->speed = speedLow;
        if (!isNewTarget) {
            const Vec3 at = owner->position();
            // With a radius of 5 and an owner at x = 10, x is drawn between 5 and 15.
            newTarget = {Draw(at.x - radiusPetMove, at.x + radiusPetMove), transform().position().y,
                         Draw(at.z - radiusPetMove, at.z + radiusPetMove)};
            isNewTarget = true;
        }
        const Vec3 destination = ClampToNavMesh(newTarget, SearchRadius);
        WalkTo(*agent, destination);
        // Measured to the clamped point, since the drawn one may lie off the mesh, out of the
        // pet's reach.
        if (Distance(transform().position(), destination) < 0.5f) isNewTarget = false;
        return;
    }
    agent->speed = speedFast;
    WalkTo(*agent, ClampToNavMesh(owner->position(), SearchRadius));
    isNewTarget = false;
}

}  // namespace Shared
