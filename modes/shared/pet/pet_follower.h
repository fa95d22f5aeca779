#pragma once

#include <optional>

#include "engine/nav/nav_agent.h"
#include "modes/shared/shared.h"

namespace Shared {
using Engine::NavAgent;

/// A companion that walks after its owner on the mesh: it potters about near him and hurries when he gets away, as
/// far as the mesh takes it. It steps in the frame's update, where the house rivals' draws of the shared stream
/// expect its own.
class PetFollower : public Component {
public:
    static constexpr float SearchRadius = 5;  // metres: how far a point is pulled onto the mesh
    static constexpr float NearOwner = 4;

    Ref<Transform> owner;
    bool isNewTarget = false;
    Vec3 newTarget{};
    Ref<NavAgent> agent;
    float radiusPetMove = 5;  // metres: half the side of the square that it potters about in
    float speedLow = 7;       // metres a second, near its owner
    float speedFast = 20;     // catching up

    /// Starts it again at its owner's feet, as a new owner sets it.
    void OnPet();
    /// Onto the nearest point of the mesh within `searchRadius`, if there is one.
    bool TryPlaceOnNavMesh(float searchRadius);

protected:
    /// What a mode reads of its pet when it is started; then onto the mesh.
    virtual void SetInfo() { TryPlaceOnNavMesh(SearchRadius); }
    /// Where the wander points come from: the stream that all rules share.
    virtual float Draw(float from, float to);

private:
    void OnUpdate() override { PetMove(); }
    void PetMove();
    Vec3 ClampToNavMesh(Vec3 position, float searchRadius);

    // The last point clamped to the mesh, and where it landed: a wander point stays put for many frames, and so does
    // an owner who stands still, and the mesh does not move.
    struct Clamped {
        Vec3 from;
        float searchRadius = 0;
        std::optional<Vec3> to;
    };
    std::optional<Clamped> lastClamped;
};

}  // namespace Shared
