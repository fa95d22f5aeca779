#pragma once

#include "modes/vannoch/data/enums.h"

namespace Vannoch {

/// A wave. It sweeps in a straight line and hits whatever enters its trigger; only a pit keeps anyone out of that.
/// It kills the player itself; a rival's own trigger takes the hit, once for each sweep (`TryHitTarget`).
class TsunamiController : public TickableBehaviour {
public:
    static constexpr float DAMAGE_COOLDOWN = 2;  // seconds before it hits the same character again

    Vannoch::EnemyType EnemyType{};
    float speed = 0;  // metres a second
    int damage = 0;
    Vec3 targetPos{};

    void Init(float newSpeed, int newDamage, Vec3 target);

    /// True the first time that this sweep is asked about that target.
    bool TryHitTarget(Ref<Object> target);

    void OnTickableEnabled() override;
    void OnTickableUpdated(float dt) override;

private:
    struct Cooldown {
        Ref<Object> victim;
        float secondsLeft;
    };

    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<Object>> _hitVictims;
    std::vector<Cooldown> _hitCooldowns;
};

}  // namespace Vannoch
