#pragma once

#include "modes/quarrow/data/pets.h"
#include "modes/shared/pet/pet_follower.h"

namespace Quarrow {

/// A pet that trots about its owner on the walkable ground: it potters round him while he is near, and heads for him
/// when he gets away, as far as the ground takes it.
class PetController : public Shared::PetFollower {
public:
    Quarrow::PetType petType{};
    std::optional<RawPet> rawPet;

    /// Finds its row and its footing.
    void SetInfo() override;
};

}  // namespace Quarrow
