#pragma once

#include "modes/kelvora/rivals/bot.h"

namespace Kelvora {

/// For a bot that has just reached its current node: a pause at a resting place, and otherwise the next leg.
void GoOnFromNode(kvBotController& bot);

/// Waits as long as its node says. A bot without a node takes the nearest.
class BotIdleState final : public IBotState {
    std::string_view name() const override { return "BotIdleState"; }
    void Enter(kvBotController& bot) override;
    void Update(kvBotController& bot, float dt) override;
};

/// Picks the next leg when it is entered, and walks it or hands it to the state for its kind.
class BotMoveState final : public IBotState {
    std::string_view name() const override { return "BotMoveState"; }
    void Enter(kvBotController& bot) override;
    void Update(kvBotController& bot, float dt) override;
    void Exit(kvBotController& bot) override { bot.SetMoveAnim(false); }
};

class BotJumpState final : public IBotState {
    std::string_view name() const override { return "BotJumpState"; }
    void Enter(kvBotController& bot) override { bot.StartJump(); }
};

class BotClimbState final : public IBotState {
    std::string_view name() const override { return "BotClimbState"; }
    void Enter(kvBotController& bot) override;
    void Update(kvBotController& bot, float dt) override;
    void Exit(kvBotController& bot) override;
};

}  // namespace Kelvora
