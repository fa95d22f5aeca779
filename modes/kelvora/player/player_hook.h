/*
 * Ties the shared grappling hook to the climber.
 */
#pragma once

#include "modes/kelvora/player/player_controller.h"
#include "modes/shared/hook/grappling_hook.h"

namespace Kelvora {

/// The climber's hook.
class kvPlayerHook : public Shared::GrapplingHook {
public:
    // Must be set before the hook is used, as both overrides dereference it.
    Ref<kvPlayerController> _playerController;

private:
    bool MayFire() const override;
    void OnPhase(Phase phase) override;
};

}  // namespace Kelvora
