#pragma once

#include "modes/dravik/player/player_controller.h"
#include "modes/shared/hook/grappling_hook.h"

namespace Dravik {

/// The climber's hook.
class dkPlayerHook : public Shared::GrapplingHook {
public:
    Ref<dkPlayerController> _playerController;

private:
    bool MayFire() const override;
    void OnPhase(Phase phase) override;
};

}  // namespace Dravik
