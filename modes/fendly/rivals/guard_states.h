#pragma once

#include "modes/fendly/rivals/guard.h"

namespace Fendly {

/// Makes an agent start and turn on the spot for as long as a pursuit lasts.
class PursuitMode {
public:
    void Begin(NavAgent& agent, float stoppingDistance);

    /// Harmless without a `Begin`.
    void End(NavAgent& agent);

private:
    struct Settings {
        float stoppingDistance, acceleration, angularSpeed;
        bool autoBraking;

        void ApplyTo(NavAgent& agent) const;
    };

    std::optional<Settings> saved;
};

/// After a rider who is passing.
class NpcCatchPlayerState final : public INpcState {
    std::string_view name() const override { return "NpcCatchPlayerState"; }
    void Enter(NpcController& npc) override;
    void Update(NpcController& npc, float dt) override;
    void Exit(NpcController& npc) override;

    PursuitMode pursuit;
};

/// On the way to its target, or after the player who is escaping.
class NpcRunState final : public INpcState {
    std::string_view name() const override { return "NpcRunState"; }
    void Enter(NpcController& npc) override;
    void Update(NpcController& npc, float dt) override;
    void Exit(NpcController& npc) override;
    static void Chase(NpcController& npc);

    PursuitMode pursuit;
};

/// Stands for a moment, then goes to its post.
class NpcLookingState final : public INpcState {
public:
    void SetDuration(float seconds) { duration = seconds; }

private:
    std::string_view name() const override { return "NpcLookingState"; }
    void Enter(NpcController& npc) override;
    void Update(NpcController& npc, float dt) override;

    float duration = 2;
    float timer = 0;
};

class NpcSleepState final : public INpcState {
    std::string_view name() const override { return "NpcSleepState"; }
    void Enter(NpcController& npc) override;
    void Exit(NpcController& npc) override;
};

/// The state that a guard answers each happening with.
namespace NpcBehaviorSelector {
inline NpcController::State BackToLooking(const NpcController& npc) {
    return npc.lookingState;
}
inline NpcController::State OnPlayerEnterZone(const NpcController& npc) {
    return npc.target ? npc.catchPlayerState : BackToLooking(npc);
}
inline NpcController::State OnPlayerExitZone(const NpcController& npc) {
    return npc.isHoldingPlayer ? npc.catchPlayerState : BackToLooking(npc);
}
}  // namespace NpcBehaviorSelector

}  // namespace Fendly
