#pragma once

#include "modes/shared/agent_bot/bot_actions.h"
#include "modes/vannoch/rivals/bot_controller.h"

// The actions that only this mode's rivals have.
namespace Vannoch {

using Errand = Shared::BotAction<BotController1>;

/// Walks to the shop and looks around. It buys nothing.
class BotMoveToShopAction1 : public Errand {
public:
    using Errand::Errand;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    bool hasReachedShop = false;
    float _shopStayTimer = 0;
    float _travelTimeoutTimer = 0;
};

/// Goes for a wild zibbit, with an eye out for waves and for somebody to slap.
class BotFindCloseZibBit : public Errand {
public:
    using Errand::Errand;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    bool CheckForBossAhead() const;
    bool CheckForNearbyEnemy();

    Ref<ZibBitController> _targetZibBit;
    float _checkForEnemyTimer = 0;
};

class BotPickUpAction : public Errand {
public:
    using Errand::Errand;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    bool PerformPickUpLogic();

    float _timer = 0;
};

/// Carries its zibbit to its slot, and loses it when the way takes too long.
class BotTakeZibBitToSlot : public Errand {
public:
    using Errand::Errand;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    bool CheckArrived() const;
    void OnArrivedAtBase();
    void GiveUp();

    float _stuckTimer = 0;
};

}  // namespace Vannoch
