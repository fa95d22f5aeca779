#pragma once

#include "modes/shared/agent_bot/agent_bot.h"
#include "modes/shared/agent_bot/pavrel/ai_state.h"
#include "modes/vannoch/player/melee_weapon.h"
#include "modes/vannoch/world/house/rival_house.h"
#include "modes/vannoch/world/waves/tsunami_controller.h"

namespace Engine {
class WorldText;
}

namespace Vannoch {

class BotCarryController;
class BotHealth1;
class BotWeapon1;
class Vh_BotCoilController;
class Vh_HidePointForBot;
class ZibBitController;

/// A rival: it fetches zibbits for its own house, hides from waves and now and then picks a fight.
class BotController1 : public Shared::AgentBot<Pavrel::AiState>, public ISlapVictim, public IHomecomer {
public:
    Ref<Vh_BotCoilController> botCoilController;
    Ref<BotCarryController> carryController;
    Ref<BotWeapon1> allyWeapon1;
    Ref<BotHealth1> botHealth1;
    Ref<WorldText> botName;
    Ref<AIHouseGenerator> myHouse;
    Ref<ZibBitController> CurrentTargetZibBit;
    int CurrentHP = 0;
    float CurrentSpeed = 0;  // metres a second

    /// Starts a life there, with a new coil, speed and goal.
    void InitializeBot(Vec3 spawnPos, Quat spawnRot);

    void Die() override;
    void Respawn() override;

    /// A slap: it stuns and never kills.
    void TakeDamage(EffectType effect) override;
    /// A wave: it staggers back, and dies at the end of the stagger.
    void TakeTsunamiHit();
    void OnHouseEntered() override;

    /// Any wild zibbit that no other rival is going for, however far.
    Ref<ZibBitController> FindRandomZibBit() const;
    Ref<Vh_HidePointForBot> GetClosestHidePoint() const;

private:
    float SwingWeapon() override;
    void ShowExplosion() override;
    Vec3 PickWanderPoint() override;
    std::optional<Vec3> FindShelter() override;

    void OnTriggerEnter(Collider& other) override;
    void HandleEffectCombo(EffectType effect);
};

}  // namespace Vannoch
