#pragma once

#include "modes/quarrow/world/traps.h"

namespace Quarrow {

NAMED_ENUM(MovementType, std::int32_t, Position, Rotation);
NAMED_ENUM(LoopType, std::int32_t, Incremental, Yoyo);

/// Moves a piece of a course in the physics step: back and forth along an offset, or through a turn, or on and on.
/// Whoever stands on it rides along, as on any moving floor; ways points below it move with it.
class DynamicPlatform : public Component {
public:
    Ref<CallOnTriggerComponent> triggerZone;
    MovementType movementType = MovementType::Position;
    LoopType loopType = LoopType::Yoyo;
    float speed = 2;  // metres a second along the offset, or degrees a second over the turn
    Vec3 positionOffset{};
    Vec3 rotationOffset{};  // degrees

    Vec3 PlatformVelocity() const { return platformVelocity; }
    float progress() const { return pass; }

private:
    void OnWake() override;
    void OnFixedUpdate() override;
    void Slide(float dt);
    void Turn(float dt);
    void Advance(float step);

    Vec3 startPosition, previousPosition, platformVelocity;
    Vec3 startEuler;  // degrees
    float pass = 0;
    bool isMovingForward = true;
};

}  // namespace Quarrow
