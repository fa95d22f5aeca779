#pragma once

#include <optional>

#include "engine/nav/nav_agent.h"
#include "modes/shared/shared.h"

namespace Ormund {
using Engine::NavAgent;
using Engine::Ref;
using Engine::Transform;
using Engine::Vec3;

/// A companion that walks after its owner on the mesh: it potters about near him and hurries when he gets away.
class PetController : public Engine::Component {
public:
    int petType = 0;  // the mode's kind of pet
    Ref<Transform> owner;
    Ref<NavAgent> agent;
    float radiusPetMove = 5;  // metres: the square that it potters about in
    float speedLow = 7;       // metres a second, near its owner
    float speedFast = 20;     // catching up

    /// (Re)starts it at its owner's feet, as a new owner sets it.
    void OnPet();

protected:
    /// Where the wander points come from: the stream that all rules share.
    virtual float Draw(float from, float to);

private:
    void OnUpdate() override;
    bool TryPlaceOnNavMesh(float searchRadius);
    Vec3 ClampToNavMesh(Vec3 position, float searchRadius);

    bool isNewTarget = false;
    Vec3 newTarget{};

    // The last point clamped to the mesh, and where it landed: a wander point stays put for many frames, and so does
    // an owner who stands still, and the mesh does not move.
    struct Clamped {
        Vec3 from;
        float searchRadius = 0;
        std::optional<Vec3> to;
    };
    std::optional<Clamped> lastClamped;
};

}  // namespace Ormund
