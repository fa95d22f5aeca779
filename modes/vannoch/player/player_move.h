#pragma once

#include "modes/shared/runner/body_mover.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// Walks, climbs and jumps the player, with its sounds and its slow mode.
class Vh_PlayerMove : public Shared::BodyMover {
public:
    static constexpr const char* JOYSTICK_MOVE = "vh_Move";

    /// Refused on a ladder, in a jump, and while dead or stunned.
    void Jump();
    void JumpKey();
    void PlayGetHitEffect() { player->KnockBack(); }

    /// For after a change of the speed level.
    void UpdateCurrentMoveSpeedFromProfile();

    /// The speed and the height of a jump, with coils and boosters counted in.
    void UpdateTemporaryStats(float newSpeed, float newJumpForce);

    /// In slow mode it walks at the speed of level 1, to make it easy to stop at a slot or a pit.
    void SetSlowMode(bool isActive);
    bool isSlowMode() const { return _isSlowMode; }

    void OnTickableUpdated(float dt) override;
    void OnTickableDisabled() override;

private:
    void OnStart() override;
    void MoveWithJoystick();
    void ApplySpeedLogic();
    void CheckAndPlayFlashSound();
    void HandleMoveSound(bool isWalking);

    bool _isSlowMode = false;
    float _calculatedSpeed = 0;
};

}  // namespace Vannoch
