#pragma once

#include "modes/pavrel/pavrel.h"
#include "modes/shared/runner/body_mover.h"

namespace Pavrel {

class Player;

/// Runs and jumps the player with the stick, relative to the camera, and plays its footsteps.
class PlayerMove : public Shared::BodyMover {
public:
    static constexpr const char* JOYSTICK_MOVE = "pz_Move";

    /// Refused while the player cannot move, and in the air unless double jumps are allowed.
    void Jump();
    /// The health's recovery ends the drag.
    void PlayGetHitEffect() { player->KnockBack(0); }
    void UpdateTemporaryStats(float speed, float jumpForce);

    void OnTickableEnabled() override;
    void OnTickableUpdated(float dt) override;
    void OnTickableDisabled() override;

private:
    void OnStart() override;
    void SetStepSound(bool isWalking);

    bool _hasPlayedMoveSound = false;
    bool stepping = false;
};

/// Whether the skin that is worn is one of the three that run faster.
bool WearsFlashSkin();

}  // namespace Pavrel
