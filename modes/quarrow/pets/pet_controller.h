#pragma once

#include "core/tick/tickable_behaviour.h"
#include "engine/nav/nav_agent.h"
#include "modes/quarrow/data/pets.h"

namespace Quarrow {

using Engine::NavAgent;

/// A pet that trots about its owner on the walkable ground: it potters round him while he is near, and heads for him
/// when he gets away, as far as the ground takes it.
class PetController : public TickableBehaviour {
public:
    static constexpr float SearchRadius = 5;  // metres: how far a point is pulled onto the ground
    static constexpr float NearOwner = 4;

    Quarrow::PetType petType{};
    std::optional<RawPet> rawPet;
    Ref<Transform> owner;
    bool isNewTarget = false;
    Vec3 newTarget{};
    Ref<NavAgent> agent;
    float radiusPetMove = 5;  // half the side of the square that it potters about in

    /// Finds its row and its footing.
    void SetInfo();
    /// Onto the nearest walkable point within `searchRadius`, if there is one.
    bool TryPlaceOnNavMesh(float searchRadius);
    /// Starts it again at its owner's feet.
    void OnPet();

    void OnTickableUpdated(float dt) override;

private:
    void PetMove();
    Vec3 OntoGround(Vec3 point) const;
};

}  // namespace Quarrow
