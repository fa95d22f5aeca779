/*
 * Affects the player by writing to their fields: a belt sets the carrying velocity on every
 * trigger stay, and ice raises a flag on entry and lowers it on exit.
 */
#include "modes/kelvora/traps/floors.h"

#include "modes/kelvora/traps/victim.h"

namespace Kelvora {

void ConveyorBelt::OnBoostSpeedTemporarily(float multiplier) {
    // The old timer would otherwise end the new boost early.
    boost.Kill();
    speedMultiplier = multiplier;
    boost = After(timeUpSpeed, [this] { speedMultiplier = 1; });
}

void ConveyorBelt::OnTriggerStay(Collider& other) {
    // Rounding in the belt's rotation must not turn walking across it into walking with or against it.
    constexpr float Across = 1e-4f;
    const auto player = VictimOf(other);
    if (!player) return;

    const Vec3 direction = Normalized(transform().TransformDirection(localDirection));
    const float along = Dot(direction, player->moveDirectionWorld);
    // With the defaults and no boost, the belt carries at 3 × 1.3 = 3.9 metres a second with the
    // walk, 1.5 against it and 3 across it.
    const float gait = along > Across ? sameDirMultiplier : along < -Across ? againstMultiplier : 1;
    finalSpeed = baseSpeed * gait * speedMultiplier;
    player->conveyorVelocity = direction * finalSpeed;
}

void IceFloor::OnTriggerEnter(Collider& other) {
    if (const auto player = VictimOf(other)) player->isOnIce = true;
}

void IceFloor::OnTriggerExit(Collider& other) {
    if (const auto player = PlayerOf(other)) player->isOnIce = false;
}

}  // namespace Kelvora
