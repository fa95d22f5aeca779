#pragma once

#include "modes/shared/pet/pet_follower.h"

namespace Ormund {

/// The follower of a pet of the house modes, whose kind is one of theirs.
class PetController : public Shared::PetFollower {
public:
    int petType = 0;  // the mode's kind of pet
};

}  // namespace Ormund
