#pragma once

#include "modes/shared/sweeper/sweeper.h"
#include "modes/vannoch/data/enums.h"

namespace Vannoch {

/// A wave. It sweeps in a straight line and hits whatever enters its trigger; only a pit keeps anyone out of that.
/// It kills the player itself; a rival's own trigger takes the hit, once for each sweep (`TryHitTarget`).
class TsunamiController : public Shared::Sweeper {
public:
    Vannoch::EnemyType EnemyType{};

private:
    void OnArrived() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Vannoch
