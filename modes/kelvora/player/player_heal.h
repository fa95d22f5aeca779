#pragma once

#include "engine/async/task.h"
#include "modes/kelvora/kelvora.h"

namespace Kelvora {

/// The player's hit points. They grow back after a quiet while.
class kvPlayerHeal : public Component {
public:
    static constexpr int FullHealth = 100;

    int heal = FullHealth;
    int maxHeal = FullHealth;
    float noDamageTimeToHeal = 10;  // seconds
    int healPerTick = 1;
    float healInterval = 1;  // seconds

    /// Refills them.
    void SetInfor();
    /// Takes damage; at 0 the player dies.
    void TakeHeal(int damage) { Run(Hurt(damage)); }

private:
    void OnStart() override { SetInfor(); }

    Task Hurt(int damage);
    Task AutoHeal();
    void SetHeal(int points);

    TaskHandle autoHealCoroutine;
};

}  // namespace Kelvora
