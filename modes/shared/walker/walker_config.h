#pragma once

#include "art/layers.h"
#include "hub/hub.h"
#include "modes/shared/shared.h"

namespace Lunvik {
using Engine::LayerMask;

/// The sphere at a character's feet that tells whether it stands.
struct GroundCheckConfig {
    float GroundedOffset = -0.14f;  // metres below the feet
    float GroundedRadius = 0.28f;
    LayerMask GroundLayers = LayerMask::Of(Art::Layers::Ground);
};

}  // namespace Lunvik

namespace Shared {

struct PlayerConfig {
    float MoveSpeed = 8;               // metres a second
    float RotationSmoothTime = 0.12f;  // seconds
    float JumpHeight = 3;              // metres
    float Gravity = -15;
    float SpeedChangeRate = 10;  // share of the gap to the wanted speed that is closed in a second
};

/// What the player asks of the character.
struct MoveInput {
    Vec2 move{};  // x sideways and y forward, as the camera sees it
    bool jump = false;
    bool analogMovement = true;  // off: any deflection is a full one

    bool IsMoving() const { return LengthSquared(move) >= 1e-10f; }
    float Strength() const { return !IsMoving() ? 0 : analogMovement ? Length(move) : 1; }

    void Clear() {
        move = {};
        jump = false;
    }
};

enum class PlayerMoveState { Move, Ladder };

}  // namespace Shared
