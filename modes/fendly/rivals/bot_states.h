#pragma once

#include "modes/fendly/rivals/bot.h"

namespace Fendly {

class BotIdleState final : public IBotState {
    std::string_view name() const override { return "BotIdleState"; }
    void Enter(fyBotController& bot) override;
    void Update(fyBotController& bot, float dt) override;

    float timer = 0;
};

enum class BotRunType { ToShop, SafeRoam };

/// A visit to the shop, or a stroll about the plaza.
class BotRunState final : public IBotState {
public:
    BotRunType runType = BotRunType::ToShop;
    float roamDuration = 5;         // seconds
    float shopStopDistance = 2.5f;  // metres

private:
    std::string_view name() const override { return "BotRunState"; }
    void Enter(fyBotController& bot) override;
    void Update(fyBotController& bot, float dt) override;
    void VisitShop(fyBotController& bot, float dt);
    void Roam(fyBotController& bot, float dt);

    float timer = 0;  // of the stroll, or of the wait at the shop
    bool waitingAtShop = false;
};

/// Runs up to its target and swings at it for a while.
class BotAttackState final : public IBotState {
    std::string_view name() const override { return "BotAttackState"; }
    void Enter(fyBotController& bot) override;
    void Update(fyBotController& bot, float dt) override;
    void Exit(fyBotController& bot) override { bot.SetIdleAnim(); }

    bool isAttacking = false;
    float attackTimer = 0;
    float attackDuration = 2;  // seconds
};

/// Runs to one place, then thinks again.
class BotErrandState : public IBotState {
    virtual Vec3 Destination(fyBotController& bot) const = 0;
    void Enter(fyBotController& bot) override;
    void Update(fyBotController& bot, float dt) override;

    Vec3 targetPos;
};

/// To the box pad, where the ride takes over.
class BotTransfomerBoxState final : public BotErrandState {
    std::string_view name() const override { return "BotTransfomerBoxState"; }
    Vec3 Destination(fyBotController& bot) const override;
};

/// Home, with a zibbit.
class BotBringZibbitState final : public BotErrandState {
    std::string_view name() const override { return "BotBringZibbitState"; }
    Vec3 Destination(fyBotController& bot) const override;
};

namespace fyBotBehaviorSelector {

/// True that many times in a hundred.
bool Roll(int percent);

/// What to do next: mostly a ride.
fyBotController::State ChooseBehavior(fyBotController& bot);

}  // namespace fyBotBehaviorSelector
}  // namespace Fendly
