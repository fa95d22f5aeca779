#pragma once

#include "hub/enums.h"
#include "modes/shared/runner/runner.h"

namespace Shared {

/// What slaps do to a runner: each takes control away for a while. They do not queue: the first to end gives it back.
class HitStatuses : public Component {
public:
    Ref<Runner> player;

    void ApplyControlStatus(Common::EffectType effect);

    /// Holds it in the air for a moment, then lets it go with a small push.
    void ApplyPhysicsPull();

    void ApplyFreezeOrRootAnimation() { player->playerAnimator->animator->SetSpeed(0); }
    void ResetAnimationSpeed() { player->playerAnimator->animator->SetSpeed(1); }

    /// Ends them all without giving control back, as a death does.
    void Clear();

private:
    void OnDisable() override { Clear(); }
    void ReturnControlAfter(float seconds);
    Task Pull();

    CancelToken pending;
};

}  // namespace Shared
