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
    /// The rope flies from where the gun was as it fired.
    void ShapeRope(std::vector<Vec3>& points, Vec3 from, Vec3 to, float flown) const override;

    Vec3 firedFrom{};
};

}  // namespace Dravik
