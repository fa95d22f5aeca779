#pragma once

#include "modes/shared/shared.h"

namespace Shared {

/// Something that sweeps down a course: it runs in a straight line at its own height, through walls, to its end
/// point. A rival's own trigger asks it for a hit, once for each run; a mode's own class beside it says what a touch
/// does to the player and where it goes at the end.
class Sweeper : public TickableBehaviour {
public:
    static constexpr float DAMAGE_COOLDOWN = 2;  // seconds before it hits the same one again

    float speed = 0;  // metres a second
    int damage = 0;
    Vec3 targetPos{};

    void Init(float newSpeed, int newDamage, Vec3 target);

    /// True the first time that this run is asked about that target.
    bool TryHitTarget(Ref<Object> target);

    void OnTickableEnabled() override;
    void OnTickableUpdated(float dt) override;

protected:
    /// Within a tenth of a metre of the end point, across the ground.
    virtual void OnArrived() = 0;

    /// A hit on that one starts a cooldown, during which it is not hit again.
    bool IsCoolingDown(Ref<Object> victim) const;
    void StartCooldown(Ref<Object> victim);

private:
    struct Cooldown {
        Ref<Object> victim;
        float secondsLeft;
    };

    std::vector<Ref<Object>> _hitVictims;
    std::vector<Cooldown> _hitCooldowns;
};

}  // namespace Shared
