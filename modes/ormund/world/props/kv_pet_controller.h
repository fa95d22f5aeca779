#pragma once

#include "engine/math/random.h"
#include "modes/shared/pet/pet_controller.h"

namespace Ormund {

/// A pet that walks after its owner as a follower of the player does, for pets that belong to no one in play: the
/// pets that roam about their stands. Its agent is set by its recipe. It draws its wander points from a stream of its
/// own, so that a pet on show changes nothing that the rivals draw.
class KV_PetController : public PetController {
public:
    Engine::RandomStream dice{0x5eed};

private:
    float Draw(float from, float to) override { return dice.Range(from, to); }
};

}  // namespace Ormund
